// The freeze's side on buildings, one per freezing owner and reused by each of its runs: while
// active, the owner's enemies' buildings (held at activation) carry a per-building Spawn impact
// (cumulative, the freeze factor) and show the freeze look. A frozen building passing to Neutral
// or to the freezing owner is released at once; one passing from an enemy to another enemy stays
// frozen and gets the impact again, since the stats drop a building's impacts when its owner
// changes. Buildings that become enemy-owned during the run are not frozen. Main thread only.
#pragma once

#include <span>
#include <vector>

#include "app/types/PlayerType.h"
#include "battle/stats/StatImpact.h"
#include "battle/stats/StatImpactHandle.h"

namespace brevok::Gameplays {
class Building;
class StatsController;
}  // namespace brevok::Gameplays

namespace brevok::Abilities {

class LeaderFreezeProductionSlowModule final {
public:
    LeaderFreezeProductionSlowModule(app::PlayerType owner, Gameplays::StatsController& stats);
    LeaderFreezeProductionSlowModule(const LeaderFreezeProductionSlowModule&) = delete;
    LeaderFreezeProductionSlowModule& operator=(const LeaderFreezeProductionSlowModule&) = delete;

    [[nodiscard]] bool IsActive() const { return _isActive; }
    [[nodiscard]] bool IsFrozen(const Gameplays::Building& building) const;

    // Freezes every enemy building of the list with impact; a second call while active logs a
    // warning and changes nothing.
    void Activate(const Gameplays::StatImpact& productionImpact,
                  std::span<Gameplays::Building* const> buildings);
    // Releases every frozen building; nothing while inactive.
    void Deactivate();
    // Follows a building's owner change while active.
    void OnBuildingOwnerChanged(Gameplays::Building& building, app::PlayerType newOwner);

private:
    struct FrozenBuilding {
        Gameplays::Building* TheBuilding = nullptr;
        Gameplays::StatImpactHandle Handle;
    };

    void ApplyToBuilding(Gameplays::Building& building);
    void RemoveFromBuilding(Gameplays::Building& building);
    [[nodiscard]] FrozenBuilding* Find(const Gameplays::Building& building);

    app::PlayerType _owner;
    Gameplays::StatsController& _statsController;
    Gameplays::StatImpact _productionImpact;
    // A level holds at most 64 buildings: reserved once, never grown in play.
    std::vector<FrozenBuilding> _frozenBuildings;
    bool _isActive = false;
};

}  // namespace brevok::Abilities
