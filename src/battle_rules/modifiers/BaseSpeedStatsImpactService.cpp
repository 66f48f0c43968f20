/*
 * Ties one shared speed impact to the course of a battle. The constructor prepares the impact,
 * Initialize hooks the events, and the handle from the stats controller is the only record of
 * whether it is applied.
 */
#include "battle_rules/modifiers/BaseSpeedStatsImpactService.h"

#include <string>

#include "battle/levels/ILevelController.h"
#include "battle/state/GameplayStateController.h"
#include "battle/stats/StatsController.h"
#include "battle_rules/modifiers/BattleModifierService.h"

namespace brevok::Gameplays::BattleModifiers {

BaseSpeedStatsImpactService::BaseSpeedStatsImpactService(EBattleModifierType modifierType,
                                                         float speedMultiplier,
                                                         const BattleModifierService& battleModifierService,
                                                         GameplayStateController& gameplayStateController,
                                                         ILevelController& levelController,
                                                         StatsController& statsController)
    : _modifierType(modifierType),
      _battleModifierService(battleModifierService),
      _gameplayStateController(gameplayStateController),
      _levelController(levelController),
      _statsController(statsController),
      // Not "max(0, m)": that keeps a NaN, which must stop the fighters as well.
      _speedImpact{app::EUpgradeType::Speed, EOperationType::MULTIPLY_CUMULATIVE,
                   speedMultiplier > 0.0f ? speedMultiplier : 0.0f} {}

void BaseSpeedStatsImpactService::Initialize() {
    _subscriptions.Add(_gameplayStateController.GamePreStarted, [this] { OnGamePreStarted(); });
    _subscriptions.Add(_gameplayStateController.GameStopped, [this](StopType) { RemoveImpact(); });
    _subscriptions.Add(_levelController.LevelUnloaded,
                       [this](const std::string&, LevelInfo&) { RemoveImpact(); });
}

// Events are cut off first, so no pre-start can apply the impact again after its removal.
void BaseSpeedStatsImpactService::Dispose() {
    _subscriptions.Clear();
    RemoveImpact();
}

// Removing first keeps impacts from piling up when two pre-starts come without a stop between
// them: x0.5 twice would leave x0.25. It also runs with no impact applied, as at the first battle.
void BaseSpeedStatsImpactService::OnGamePreStarted() {
    RemoveImpact();
    if (_battleModifierService.CurrentModifierType() == _modifierType) {
        _speedImpactHandle = _statsController.ApplyCommonImpact(_speedImpact);
    }
}

}  // namespace brevok::Gameplays::BattleModifiers
