/*
 * Keeps each building's counter flag in step with a rule computed from the current modifier, the
 * building's owner and the config. Level load, pre-start and owner changes apply the rule
 * directly, while a player's hit overrides it by showing the counter. A set of just-hit buildings
 * links the attack event to the population update after it, so the hit that reveals a counter does
 * not also hide it. Level unload and battle stop show everything and empty the set.
 */
#include "battle_rules/modifiers/FogOfWarBuildingsVisibilityService.h"

#include <string>

#include "battle/buildings/Building.h"
#include "battle/events/BuildingsEventsBus.h"
#include "battle/fighters/Fighter.h"
#include "battle/levels/ILevelController.h"
#include "battle/levels/LevelInfo.h"
#include "battle/state/GameplayStateController.h"
#include "battle_rules/modifiers/BattleModifierService.h"
#include "platform/core/Log.h"

namespace brevok::Gameplays::BattleModifiers {

FogOfWarBuildingsVisibilityService::FogOfWarBuildingsVisibilityService(
    BattleModifierService& battleModifierService, ILevelController& levelController,
    GameplayStateController& gameplayStateController, BuildingsEventsBus& buildingsEventsBus)
    : _battleModifierService(battleModifierService),
      _levelController(levelController),
      _gameplayStateController(gameplayStateController),
      _buildingsEventsBus(buildingsEventsBus),
      _fogOfWarConfig(battleModifierService.TryGetConfig<FogOfWarBattleModifierConfig>()) {}

void FogOfWarBuildingsVisibilityService::Initialize() {
    _subscriptions.Add(_levelController.LevelLoaded,
                       [this](LevelInfo& level) { ApplyRuleToCurrentStage(level); });
    _subscriptions.Add(_levelController.LevelUnloaded, [this](const std::string&, LevelInfo& level) {
        ShowAll(level);
        // The set holds raw building pointers, so it must not outlive the level: a later building
        // at the same address would be taken for one just hit.
        _skipNextZeroHideBuildings.clear();
    });
    _subscriptions.Add(_gameplayStateController.GamePreStarted, [this] { OnGamePreStarted(); });
    _subscriptions.Add(_gameplayStateController.GameStopped, [this](StopType) {
        if (const LevelInfo* level = _levelController.CurrentLevel()) {
            ShowAll(*level);
        }
        _skipNextZeroHideBuildings.clear();
    });
    _subscriptions.Add(_buildingsEventsBus.BuildingAttacked, [this](Building& building, Fighter& fighter) {
        OnBuildingAttacked(building, fighter);
    });
    _subscriptions.Add(
        _buildingsEventsBus.PopulationUpdated,
        [this](Building& building, Population&, int amount) { OnPopulationUpdated(building, amount); });
    _subscriptions.Add(
        _buildingsEventsBus.BuildingOwnerChanged,
        [this](Building& building, app::PlayerType, app::PlayerType) { OnBuildingOwnerChanged(building); });
}

void FogOfWarBuildingsVisibilityService::Dispose() {
    _subscriptions.Clear();
    _skipNextZeroHideBuildings.clear();
}

bool FogOfWarBuildingsVisibilityService::IsFogOfWar() const {
    // The null check comes first and covers the callers too: they read the config's flags only
    // after this returned true.
    return _fogOfWarConfig && _battleModifierService.CurrentModifierType() == EBattleModifierType::FOG_OF_WAR;
}

bool FogOfWarBuildingsVisibilityService::IsCounterVisibleByRule(const Building& building) const {
    if (!IsFogOfWar()) {
        return true;
    }
    switch (building.Owner()) {
        case app::PlayerType::Player:
            return true;
        case app::PlayerType::Neutral:
            return !_fogOfWarConfig->HideNeutrals;
        // Every owner other than the player and the neutrals counts as a bot.
        default:
            return !_fogOfWarConfig->HideBots;
    }
}

// Works both ways: it hides a counter the rule forbids and shows one it allows, so outside fog of
// war it always shows.
void FogOfWarBuildingsVisibilityService::ApplyRule(Building& building) {
    building.SetPopulationCounterVisibleByModifier(IsCounterVisibleByRule(building));
}

int FogOfWarBuildingsVisibilityService::ApplyRuleToCurrentStage(const LevelInfo& level) {
    int hidden = 0;
    for (Building* building : level.CurrentBuildings()) {
        ApplyRule(*building);
        // Reads the flag back from the building, so the count reflects what the building reports
        // after the rule was applied.
        hidden += building->IsPopulationCounterVisibleByModifier() ? 0 : 1;
    }
    return hidden;
}

void FogOfWarBuildingsVisibilityService::ShowAll(const LevelInfo& level) {
    for (Building* building : level.CurrentBuildings()) {
        building->SetPopulationCounterVisibleByModifier(true);
    }
}

void FogOfWarBuildingsVisibilityService::OnGamePreStarted() {
    const LevelInfo* level = _levelController.CurrentLevel();
    if (!level) {
        return;
    }
    // Applied whatever the modifier is, so flags left hidden by an earlier state are shown again
    // when there is no fog; only the log line depends on fog.
    const int hidden = ApplyRuleToCurrentStage(*level);
    if (IsFogOfWar()) {
        platform::Log::Info("FogOfWarBuildingsVisibilityService", "OnGamePreStarted",
                            "fog hides " + std::to_string(hidden) + " counters");
    }
}

void FogOfWarBuildingsVisibilityService::OnBuildingAttacked(Building& building, Fighter& fighter) {
    if (!IsFogOfWar() || !_fogOfWarConfig->ShowOnDamage || fighter.Owner() != app::PlayerType::Player) {
        return;
    }
    // An invincible building takes no damage, so no population update follows to consume the entry.
    if (!building.IsInvincibilityActive()) {
        // Marks the building so that its next population update is treated as the result of this
        // hit. Repeated hits before that update still leave a single entry.
        _skipNextZeroHideBuildings.insert(&building);
    }
    // Checked before the flag is set below, so the log reports only the hit that reveals the
    // counter and not those that follow.
    if (!building.IsPopulationCounterVisibleByModifier()) {
        platform::Log::Info("FogOfWarBuildingsVisibilityService", "OnBuildingAttacked",
                            building.Settings().Name + " revealed");
    }
    building.SetPopulationCounterVisibleByModifier(true);
}

void FogOfWarBuildingsVisibilityService::OnPopulationUpdated(Building& building, int amount) {
    if (!IsFogOfWar()) {
        return;
    }
    // The entry is used up by the first update whatever its amount. If a hit brings a building
    // from 1 to 0, that update erases the entry and the counter stays shown; a further update at 0
    // finds no entry and hides it when re-hiding is on. An update to 5 never hides it.
    const bool wasJustHit = _skipNextZeroHideBuildings.erase(&building) > 0;
    if (amount < 1 && !wasJustHit && _fogOfWarConfig->RehideAfterReveal) {
        ApplyRule(building);
    }
}

void FogOfWarBuildingsVisibilityService::OnBuildingOwnerChanged(Building& building) {
    // A mark left from the previous owner would shield the counter from the next update at zero,
    // so it is dropped before the new owner's rule applies.
    _skipNextZeroHideBuildings.erase(&building);
    ApplyRule(building);
}

}  // namespace brevok::Gameplays::BattleModifiers
