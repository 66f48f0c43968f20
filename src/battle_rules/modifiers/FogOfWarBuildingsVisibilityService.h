// Under fog of war, hides the population counters of enemy buildings (the bots', and the neutrals'
// when the config says so) by each building's counter flag. A hit by the player's fighter reveals a
// counter; the update of that hit never hides it again, but a later emptying of the building does
// (when the config re-hides). Captures apply the rule to the new owner. Outside fog of war, and from
// the battle's stop or its level's unload, every counter is visible. The kind is read at every event.
// Main thread only.
#pragma once

#include <unordered_set>

#include "app/types/PlayerType.h"
#include "battle_rules/modifiers/BattleModifierConfigs.h"
#include "platform/core/Event.h"
#include "platform/di/Hooks.h"
#include "platform/di/Inject.h"

namespace brevok::Gameplays {
class Building;
class BuildingsEventsBus;
class Fighter;
class GameplayStateController;
class ILevelController;
class LevelInfo;
}  // namespace brevok::Gameplays

namespace brevok::Gameplays::BattleModifiers {

class BattleModifierService;

class FogOfWarBuildingsVisibilityService final : public platform::di::IInitializable,
                                                 public platform::di::IDisposable {
public:
    using Inject = platform::di::Inject<BattleModifierService&, ILevelController&, GameplayStateController&,
                                        BuildingsEventsBus&>;
    FogOfWarBuildingsVisibilityService(BattleModifierService& battleModifierService,
                                       ILevelController& levelController,
                                       GameplayStateController& gameplayStateController,
                                       BuildingsEventsBus& buildingsEventsBus);
    FogOfWarBuildingsVisibilityService(const FogOfWarBuildingsVisibilityService&) = delete;
    FogOfWarBuildingsVisibilityService& operator=(const FogOfWarBuildingsVisibilityService&) = delete;

    void Initialize() override;
    // Unsubscribes and forgets the just-hit buildings.
    void Dispose() override;

    // Whether the building's counter shows under the current kind (the rule, not the flag).
    [[nodiscard]] bool IsCounterVisibleByRule(const Building& building) const;
    // Buildings hit by the player whose next population update keeps the counter shown.
    [[nodiscard]] bool IsSkippingNextZeroHide(const Building& building) const {
        return _skipNextZeroHideBuildings.contains(&building);
    }

private:
    [[nodiscard]] bool IsFogOfWar() const;
    void ApplyRule(Building& building);
    // Applies the rule to every building of the level's current stage; returns how many it hides.
    int ApplyRuleToCurrentStage(const LevelInfo& level);
    void ShowAll(const LevelInfo& level);
    void OnGamePreStarted();
    void OnBuildingAttacked(Building& building, Fighter& fighter);
    void OnPopulationUpdated(Building& building, int amount);
    void OnBuildingOwnerChanged(Building& building);

    BattleModifierService& _battleModifierService;
    ILevelController& _levelController;
    GameplayStateController& _gameplayStateController;
    BuildingsEventsBus& _buildingsEventsBus;
    const FogOfWarBattleModifierConfig* _fogOfWarConfig = nullptr;
    std::unordered_set<const Building*> _skipNextZeroHideBuildings;
    platform::SubscriptionBag _subscriptions;
};

}  // namespace brevok::Gameplays::BattleModifiers
