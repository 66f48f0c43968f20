// The production boost: while an owner's effect runs, its buildings (those it holds at activation
// and those it captures during the run) produce faster through a per-building Spawn impact
// (cumulative, the boost factor). A building carries the boost of at most one owner, always its
// current owner's: one that passes to another boosting owner gets a fresh impact of that owner's
// run, one that passes to an owner without a running boost loses it at once. Main thread only.
#pragma once

#include <array>
#include <optional>
#include <vector>

#include "abilities/leader/AbilityConfig.h"
#include "abilities/leader/BaseLeaderAbilityBehaviour.h"
#include "battle/stats/StatImpact.h"
#include "battle/stats/StatImpactHandle.h"
#include "platform/core/Event.h"
#include "platform/di/Inject.h"

namespace brevok::Gameplays {
class Building;
class BuildingsEventsBus;
class ILevelController;
class StatsController;
}  // namespace brevok::Gameplays

namespace brevok::Abilities {

class AbilitiesSoundsPlayer;

class LeaderProductionBoostBehaviour final
    : public BaseLeaderAbilityBehaviour<LeaderProductionBoostSkillConfig> {
public:
    using Interfaces = platform::di::Interfaces<ILeaderAbilityBehaviour, Skills::ISkillBehaviour>;
    using Inject = platform::di::Inject<Gameplays::StatsController&, Gameplays::ILevelController&,
                                        Gameplays::BuildingsEventsBus&, AbilitiesSoundsPlayer&>;
    LeaderProductionBoostBehaviour(Gameplays::StatsController& stats,
                                   Gameplays::ILevelController& levelController,
                                   Gameplays::BuildingsEventsBus& buildingsEvents,
                                   AbilitiesSoundsPlayer& sounds);

    [[nodiscard]] app::ESkillType SkillType() const override {
        return app::ESkillType::LeaderProductionBoost;
    }

protected:
    void InternalApply(app::PlayerType owner, int level) override;
    void InternalRemove(app::PlayerType owner) override;
    bool TryActivateInternal(app::PlayerType owner, platform::CancellationToken token) override;
    void EndEffect(app::PlayerType owner) override { RemoveImpact(owner); }
    void SubscribeSpecific() override;
    void UnsubscribeSpecific() override { _subscriptions.Clear(); }
    void DisposeSpecific() override;

private:
    struct BuildingBoost {
        Gameplays::Building* TheBuilding = nullptr;
        app::PlayerType Owner = app::PlayerType::Neutral;
        Gameplays::StatImpactHandle Handle;
    };

    void ApplyImpactToBuilding(Gameplays::Building& building, app::PlayerType owner,
                               const Gameplays::StatImpact& impact);
    void RemoveImpactFromBuilding(Gameplays::Building& building);
    void RemoveImpact(app::PlayerType owner);
    void OnBuildingOwnerChanged(Gameplays::Building& building, app::PlayerType newOwner,
                                app::PlayerType oldOwner);
    [[nodiscard]] BuildingBoost* FindBoost(const Gameplays::Building& building);
    void UnboostAll();

    Gameplays::StatsController& _statsController;
    Gameplays::ILevelController& _levelController;
    Gameplays::BuildingsEventsBus& _buildingsEvents;
    AbilitiesSoundsPlayer& _abilitiesSoundsPlayer;
    std::array<std::optional<Gameplays::StatImpact>, app::PlayerTypeExtensions::PLAYERS_COUNT> _impacts{};
    // The boosted buildings, each with the owner whose boost it carries.
    std::vector<BuildingBoost> _boosts;
    // Reused while an owner's boost ends, so the list is not changed while walked.
    std::vector<Gameplays::Building*> _ending;
    platform::SubscriptionBag _subscriptions;
};

}  // namespace brevok::Abilities
