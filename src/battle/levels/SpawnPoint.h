// A marked start building of a stage: which side may start there. At stage set-up each point is
// asked, in a shuffled order, for an owner, and the building it marks gets that owner.
#pragma once

#include <set>
#include <vector>

#include "app/types/PlayerType.h"

namespace brevok::Gameplays {

class Building;

class SpawnPoint {
public:
    enum class ESpawnType { Player = 0, Bot = 1, PlayerOrBot = 2, PlayerButOnlyOnePoint = 4 };

    SpawnPoint(ESpawnType spawnType, Building& building) : _spawnType(spawnType), _building(&building) {}

    [[nodiscard]] ESpawnType SpawnType() const { return _spawnType; }
    // The building chosen at set-up; null while none.
    [[nodiscard]] Building* Selected() const { return _selected; }
    [[nodiscard]] Building& MarkedBuilding() const { return *_building; }

    // The owner this point would take given the owners already placed and the bots still to place.
    [[nodiscard]] app::PlayerType GetNewOwner(const std::set<app::PlayerType>& usedOwners,
                                              const std::vector<app::PlayerType>& bots) const;
    // GetNewOwner; a non-neutral owner selects the marked building and gives it that owner.
    app::PlayerType SetOwner(const std::set<app::PlayerType>& usedOwners,
                             const std::vector<app::PlayerType>& bots);

private:
    ESpawnType _spawnType;
    Building* _building;
    Building* _selected = nullptr;
};

}  // namespace brevok::Gameplays
