/*
 * Keeps a list of the buildings that show the effect and brings it in line with the rule whenever
 * the battle, the level or an owner changes. Events set the active flag and lead to Apply, which
 * compares what should be shown with the list and switches a building only when the two differ.
 * SwitchOff clears the flag first and then empties the list.
 */
#include "battle_rules/modifiers/IronDefenceBuildingEffectsService.h"

#include <algorithm>
#include <stdexcept>

#include "battle/buildings/Building.h"
#include "battle/events/BuildingsEventsBus.h"
#include "battle/levels/ILevelController.h"
#include "battle/levels/LevelInfo.h"
#include "battle/state/GameplayStateController.h"
#include "battle_rules/modifiers/BattleModifierService.h"

namespace brevok::Gameplays::BattleModifiers {
namespace {

const IronDefenceBattleModifierConfig& RequireConfig(const BattleModifierService& service) {
    const auto* config = service.TryGetConfig<IronDefenceBattleModifierConfig>();
    // The service keeps a reference to the config, so a missing one has to fail here.
    if (config == nullptr) {
        throw std::logic_error("IronDefenceBuildingEffectsService->Ctor: config is missing");
    }
    return *config;
}

}  // namespace

IronDefenceBuildingEffectsService::IronDefenceBuildingEffectsService(
    const BattleModifierService& battleModifierService, GameplayStateController& gameplayStateController,
    ILevelController& levelController, BuildingsEventsBus& buildingsEventsBus)
    : _battleModifierService(battleModifierService),
      _gameplayStateController(gameplayStateController),
      _levelController(levelController),
      _buildingsEventsBus(buildingsEventsBus),
      _config(RequireConfig(battleModifierService)) {}

void IronDefenceBuildingEffectsService::Initialize() {
    _subscriptions.Add(_gameplayStateController.GamePreStarted, [this] { OnGamePreStarted(); });
    _subscriptions.Add(_gameplayStateController.GameStopped, [this](StopType) { SwitchOff(nullptr); });
    // Passes the unloading level on, so the result does not depend on what CurrentLevel returns at
    // that moment.
    _subscriptions.Add(_levelController.LevelUnloaded,
                       [this](const std::string&, LevelInfo& level) { SwitchOff(&level); });
    _subscriptions.Add(_buildingsEventsBus.BuildingOwnerChanged,
                       [this](Building& building, app::PlayerType, app::PlayerType) {
                           // Apply reads the owner from the building, so the event must come after
                           // the owner has changed. Without WorkOnNeutrals, a neutral building
                           // captured during iron defence gains the effect here; outside it the
                           // flag is false and nothing is switched on.
                           Apply(building, _isIronDefenceActive);
                       });
}

void IronDefenceBuildingEffectsService::Dispose() {
    // Unsubscribing first keeps a late event from switching an effect on again after the clean-up.
    _subscriptions.Clear();
    SwitchOff(nullptr);
}

bool IronDefenceBuildingEffectsService::ShouldShow(const Building& building, bool isEnabled) const {
    return _config.WorkOnNeutrals ? isEnabled : isEnabled && building.Owner() != app::PlayerType::Neutral;
}

void IronDefenceBuildingEffectsService::Apply(Building& building, bool isEnabled) {
    auto& shown = _buildingsWithActiveIronDefenceEffect;
    const auto found = std::find(shown.begin(), shown.end(), &building);
    const bool isShown = found != shown.end();
    const bool shouldShow = ShouldShow(building, isEnabled);
    if (shouldShow && !isShown) {
        shown.push_back(&building);
        building.SetBuildingEffectActive(EBuildingEffectType::IRON_DEFENCE, true);
    } else if (!shouldShow && isShown) {
        shown.erase(found);
        building.SetBuildingEffectActive(EBuildingEffectType::IRON_DEFENCE, false);
    }
}

void IronDefenceBuildingEffectsService::OnGamePreStarted() {
    // Set before the loop and kept for later owner changes; in a battle of another kind the same
    // loop removes effects still listed.
    _isIronDefenceActive = _battleModifierService.CurrentModifierType() == EBattleModifierType::IRON_DEFENCE;
    if (LevelInfo* level = _levelController.CurrentLevel()) {
        for (Building* building : level->CurrentBuildings()) {
            Apply(*building, _isIronDefenceActive);
        }
    }
}

void IronDefenceBuildingEffectsService::SwitchOff(LevelInfo* level) {
    _isIronDefenceActive = false;
    if (level == nullptr) {
        level = _levelController.CurrentLevel();
    }
    if (level != nullptr) {
        // Walks the level's buildings and not the list, because Apply erases from the list.
        for (Building* building : level->CurrentBuildings()) {
            Apply(*building, false);
        }
    }
    // What is left is not among the level's current buildings, or there is no level at all. The
    // pointers are not owned, so these buildings must still be alive here. The effect is switched
    // directly, as erasing through Apply would invalidate this loop.
    for (Building* building : _buildingsWithActiveIronDefenceEffect) {
        building->SetBuildingEffectActive(EBuildingEffectType::IRON_DEFENCE, false);
    }
    _buildingsWithActiveIronDefenceEffect.clear();
}

}  // namespace brevok::Gameplays::BattleModifiers
