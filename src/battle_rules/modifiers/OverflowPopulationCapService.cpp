/*
 * Caps owned buildings at their limit during an overflow battle and keeps a visible effect in step
 * with which of them are full. Pre-start sets the active flag and goes over every building; after
 * that, population and owner events update one building at a time. SetOverflowEffect is the gate
 * for turning the effect on, and the vector of shown buildings is its memory. SwitchOff undoes
 * flag, caps and effects, whether the battle stops, the level unloads or the service is disposed.
 */
#include "battle_rules/modifiers/OverflowPopulationCapService.h"

#include <algorithm>

#include "battle/buildings/Building.h"
#include "battle/events/BuildingsEventsBus.h"
#include "battle/levels/ILevelController.h"
#include "battle/levels/LevelInfo.h"
#include "battle/state/GameplayStateController.h"
#include "battle_rules/modifiers/BattleModifierService.h"

namespace brevok::Gameplays::BattleModifiers {
namespace {

// Room for a stage's buildings, so the effect set does not grow in a battle.
constexpr std::size_t ExpectedBuildings = 64;

}  // namespace

OverflowPopulationCapService::OverflowPopulationCapService(const BattleModifierService& battleModifierService,
                                                           GameplayStateController& gameplayStateController,
                                                           ILevelController& levelController,
                                                           BuildingsEventsBus& buildingsEventsBus)
    : _battleModifierService(battleModifierService),
      _gameplayStateController(gameplayStateController),
      _levelController(levelController),
      _buildingsEventsBus(buildingsEventsBus),
      _config(battleModifierService.TryGetConfig<OverflowBattleModifierConfig>()) {
    _buildingsWithActiveOverflowEffect.reserve(ExpectedBuildings);
}

void OverflowPopulationCapService::Initialize() {
    _subscriptions.Add(_gameplayStateController.GamePreStarted, [this] { OnGamePreStarted(); });
    _subscriptions.Add(_gameplayStateController.GameStopped, [this](StopType) { SwitchOff(nullptr); });
    // The event hands over the level being unloaded, so uncapping does not depend on what
    // CurrentLevel returns at that moment.
    _subscriptions.Add(_levelController.LevelUnloaded,
                       [this](const std::string&, LevelInfo& level) { SwitchOff(&level); });
    _subscriptions.Add(_buildingsEventsBus.PopulationUpdated, [this](Building& building, Population&, int) {
        // Population events arrive in battles of every kind; the flag keeps them from showing the
        // effect outside an overflow battle.
        if (_isOverflowActive) {
            SetOverflowEffect(building, true);
        }
    });
    _subscriptions.Add(_buildingsEventsBus.BuildingOwnerChanged,
                       [this](Building& building, app::PlayerType newOwner, app::PlayerType) {
                           OnOwnerChanged(building, newOwner);
                       });
}

void OverflowPopulationCapService::Dispose() {
    _subscriptions.Clear();
    SwitchOff(nullptr);
}

void OverflowPopulationCapService::OnGamePreStarted() {
    _isOverflowActive =
        _config != nullptr && _battleModifierService.CurrentModifierType() == EBattleModifierType::OVERFLOW;
    _isClampOnActivate = _config != nullptr && _config->ClampOnActivate;
    LevelInfo* level = _levelController.CurrentLevel();
    if (level == nullptr) {
        return;
    }
    // The pass also runs when the rule is off: isCapped is then false everywhere, which clears
    // caps and effects left from before.
    for (Building* building : level->CurrentBuildings()) {
        const bool isCapped = _isOverflowActive && building->Owner() != app::PlayerType::Neutral;
        // The cap goes first, so IsFull in SetOverflowEffect is judged after any clamp has cut the
        // population.
        building->GetPopulation().SetHardCapByModifierEnabled(isCapped, isCapped && _isClampOnActivate);
        SetOverflowEffect(*building, _isOverflowActive);
    }
}

void OverflowPopulationCapService::OnOwnerChanged(Building& building, app::PlayerType newOwner) {
    // The cap follows newOwner while SetOverflowEffect reads building.Owner(), so the two agree
    // only if the building has already taken its new owner when the event is raised.
    const bool isCapped = _isOverflowActive && newOwner != app::PlayerType::Neutral;
    building.GetPopulation().SetHardCapByModifierEnabled(isCapped, isCapped && _isClampOnActivate);
    SetOverflowEffect(building, _isOverflowActive);
}

// Acts only on a change of state. A building that becomes full is added and lit once, further
// updates while it stays full match neither branch, and the first update below full removes it and
// turns the effect off. Passing isEnabled as false forces the off branch for a shown building.
void OverflowPopulationCapService::SetOverflowEffect(Building& building, bool isEnabled) {
    auto& shown = _buildingsWithActiveOverflowEffect;
    const auto found = std::find(shown.begin(), shown.end(), &building);
    const bool isShown = found != shown.end();
    const bool shouldShow =
        isEnabled && building.Owner() != app::PlayerType::Neutral && building.GetPopulation().IsFull();
    if (shouldShow && !isShown) {
        shown.push_back(&building);
        building.SetBuildingEffectActive(EBuildingEffectType::OVERFLOW, true);
    } else if (!shouldShow && isShown) {
        shown.erase(found);
        building.SetBuildingEffectActive(EBuildingEffectType::OVERFLOW, false);
    }
}

void OverflowPopulationCapService::SwitchOff(LevelInfo* level) {
    // Cleared before the buildings are touched, so a population event raised while they are being
    // uncapped cannot light the effect again.
    _isOverflowActive = false;
    if (level == nullptr) {
        level = _levelController.CurrentLevel();
    }
    if (level != nullptr) {
        for (Building* building : level->CurrentBuildings()) {
            building->GetPopulation().SetHardCapByModifierEnabled(false, false);
            SetOverflowEffect(*building, false);
        }
    }
    // What remains here was not among the level's current buildings, or there was no level at all.
    // The effect is switched off directly because SetOverflowEffect would erase from the vector
    // being iterated. The entries are raw pointers, so those buildings must still exist at this
    // point.
    for (Building* building : _buildingsWithActiveOverflowEffect) {
        building->SetBuildingEffectActive(EBuildingEffectType::OVERFLOW, false);
    }
    _buildingsWithActiveOverflowEffect.clear();
}

}  // namespace brevok::Gameplays::BattleModifiers
