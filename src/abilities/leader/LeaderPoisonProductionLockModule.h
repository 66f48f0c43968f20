// The poison's side on production: each poisoned building holds one production lock of the
// poisoning owner's run and shows the poison look; the locks are counted by the population, so
// two owners' poisons on one building add two locks. Works on the run's set of poisoned buildings.
// Main thread only.
#pragma once

#include <span>
#include <vector>

#include "app/types/PlayerType.h"

namespace brevok::Gameplays {
class Building;
}

namespace brevok::Abilities {

class LeaderPoisonProductionLockModule final {
public:
    explicit LeaderPoisonProductionLockModule(app::PlayerType owner) : _owner(owner) {}

    // Locks every building of the list held by an enemy (any owner but Neutral and the poisoner).
    void LockEnemies(std::vector<Gameplays::Building*>& poisoned,
                     std::span<Gameplays::Building* const> buildings);
    // Releases every building of the set, in its order, and empties it.
    void ReleaseAll(std::vector<Gameplays::Building*>& poisoned);
    // A poisoned building passing to Neutral or to the poisoner is released; one passing between
    // enemies stays locked.
    void OnBuildingOwnerChanged(std::vector<Gameplays::Building*>& poisoned, Gameplays::Building& building,
                                app::PlayerType newOwner);

private:
    void ApplyToBuilding(std::vector<Gameplays::Building*>& poisoned, Gameplays::Building& building);
    void RemoveFromBuilding(std::vector<Gameplays::Building*>& poisoned, Gameplays::Building& building);

    app::PlayerType _owner;
};

}  // namespace brevok::Abilities
