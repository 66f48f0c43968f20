// Keeps the domination objective's state while a battle runs under it: how many of the stage's
// buildings each owner holds, how many make an owner the dominator, who the dominator is and when
// its hold completes on the battle clock. The first owner in the order Player, Second, ... Eighth
// that holds the requirement is the dominator; a change of dominator, or the dominator falling short
// even once, restarts the hold. Publishes a snapshot at activation, at every owner change of a
// building while active and at deactivation. Main thread only.
#pragma once

#include <span>

#include "battle/objectives/CombatObjectives.h"
#include "battle_rules/objectives/domination/DominationObjectiveSnapshot.h"
#include "platform/core/Event.h"
#include "platform/di/Inject.h"

namespace brevok::Gameplays {
class BattleClock;
class Building;
class BuildingsEventsBus;
class ILevelController;
}  // namespace brevok::Gameplays

namespace brevok::Gameplays::CombatObjectives {

class DominationObjectiveConfig;

class DominationObjectiveRuntime final : public BaseCombatObjectiveRuntime {
public:
    using Interfaces = platform::di::Interfaces<ICombatObjectiveRuntime>;
    using Inject = platform::di::Inject<ILevelController&, BuildingsEventsBus&,
                                        const DominationObjectiveConfig&, BattleClock&>;
    DominationObjectiveRuntime(ILevelController& levelController, BuildingsEventsBus& buildingsEvents,
                               const DominationObjectiveConfig& config, BattleClock& clock);
    ~DominationObjectiveRuntime() override;
    DominationObjectiveRuntime(const DominationObjectiveRuntime&) = delete;
    DominationObjectiveRuntime& operator=(const DominationObjectiveRuntime&) = delete;

    // The buildings an owner needs out of buildings at threshold percent: the ceiling of the share,
    // where a share within rounding error of a whole number is that number (10 % of 30 is 3).
    // 0 or less for a threshold of 0 or less.
    [[nodiscard]] static int RequiredTerritories(float threshold, int buildings);

    // The last published snapshot; inactive outside a battle under domination.
    [[nodiscard]] const DominationObjectiveSnapshot& Snapshot() const { return _snapshot; }

    // Raised with every published snapshot.
    platform::Event<const DominationObjectiveSnapshot&> SnapshotChanged;

protected:
    void OnActivate() override;
    void OnDeactivate() override;

private:
    void InitializeOwnerBuildingCounts();
    void OnBuildingOwnerChanged(app::PlayerType newOwner, app::PlayerType oldOwner);
    void RefreshDominationProgress();
    void Publish(bool isActive);

    ILevelController& _levelController;
    BuildingsEventsBus& _buildingsEventsBus;
    const DominationObjectiveConfig& _config;
    BattleClock& _clock;
    DominationObjectiveSnapshot::Counts _ownerBuildingCounts{};
    std::span<Building* const> _buildings;
    int _requiredTerritories = 0;
    app::PlayerType _leader = app::PlayerType::Neutral;
    double _holdEndGameTime = 0.0;
    DominationObjectiveSnapshot _snapshot;
    platform::SubscriptionId _ownerChanged = 0;
};

}  // namespace brevok::Gameplays::CombatObjectives
