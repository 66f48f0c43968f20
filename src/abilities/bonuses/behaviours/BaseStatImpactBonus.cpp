/*
 * Makes a bonus act as an impact on a stat of the player until the level changes. Initialize
 * prepares the impact and subscribes to level changes, activation applies it and keeps the handle,
 * and deactivation or Dispose releases that handle. Initialize has to run before the first
 * activation, since the impact is filled in there.
 */
#include "abilities/bonuses/behaviours/BaseStatImpactBonus.h"

#include <string>

#include "abilities/leader/AbilitiesSoundsPlayer.h"
#include "battle/levels/ILevelController.h"
#include "battle/stats/StatsController.h"

namespace brevok::Bonuses {

BaseStatImpactBonus::BaseStatImpactBonus(const BonusConfig& bonusConfig, BonusAmountService& amountService,
                                         Dravik::Analytics::LevelActionAnalytics& levelActionAnalytics,
                                         Gameplays::ILevelController& levelController,
                                         Gameplays::StatsController& statsController,
                                         Abilities::AbilitiesSoundsPlayer& sounds)
    : BaseBonus(bonusConfig, amountService, levelActionAnalytics),
      _levelController(levelController),
      _statsController(statsController),
      _sounds(sounds) {}

void BaseStatImpactBonus::Initialize() {
    BaseBonus::Initialize();
    // The handler captures this, so Dispose must clear the subscription before the object goes
    // away.
    _subscriptions.Add(_levelController.LevelChanged,
                       [this](const std::string&, Gameplays::LevelInfo&) { InternalDeactivate(); });
}

void BaseStatImpactBonus::Dispose() {
    _subscriptions.Clear();
    DisposeImpact();
}

void BaseStatImpactBonus::InternalInitialize() {
    BaseBonus::InternalInitialize();
    // Modifier is copied here once: a config value changed after Initialize does not reach the
    // impact.
    _statImpact = Gameplays::StatImpact{ImpactUpgradeType(), ImpactOperationType(), Modifier()};
}

void BaseStatImpactBonus::InternalActivate() {
    BaseBonus::InternalActivate();
    // Releases a handle still held before taking a new one, so this bonus never stacks two
    // impacts.
    DisposeImpact();
    _impactHandle = _statsController.ApplyImpact(app::PlayerType::Player, _statImpact);
    _sounds.PlaySound(ActivationSound());
}

void BaseStatImpactBonus::InternalDeactivate() {
    // Level changes also arrive when the bonus was not used; there is then nothing to undo.
    if (!IsActive()) {
        return;
    }
    BaseBonus::InternalDeactivate();
    DisposeImpact();
}

void BaseStatImpactBonus::DisposeImpact() {
    // Resetting the handle makes repeated calls harmless, as when Dispose follows a level change.
    if (_impactHandle) {
        _impactHandle->Dispose();
        _impactHandle.reset();
    }
}

}  // namespace brevok::Bonuses
