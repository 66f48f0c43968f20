// The columns a mechanic's zone check reads and writes, one row per fighter of the tick's list: the
// check's temporary arrays, kept for the battle and reserved at its start so a check allocates
// nothing. Fill zero-fills the outputs and copies each fighter's position, radius, owner and target.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include <glm/vec2.hpp>

#include "app/types/PlayerType.h"

namespace brevok::Gameplays {
class Building;
class Fighter;
class FightersSpawner;
}  // namespace brevok::Gameplays

namespace brevok::Gameplays::BattleMechanics {

struct FightersScratch {
    std::vector<glm::vec2> Positions;
    std::vector<float> Radii;
    std::vector<app::PlayerType> Owners;
    std::vector<const Building*> Targets;
    std::vector<std::uint8_t> Collisions;
    std::vector<float> Distances;

    void Reserve(std::size_t fighters);
    void Fill(std::span<Fighter* const> fighters);
    [[nodiscard]] std::size_t Size() const { return Positions.size(); }

    // The tick's list: the spawner's live fighters in spawn order (list cleared first), with room
    // for as many as the spawner's pool holds.
    static void CollectActiveFighters(FightersSpawner& spawner, std::vector<Fighter*>& fighters);
    // What a battle reserves for: the spawner's pool.
    [[nodiscard]] static std::size_t BattleCapacity(const FightersSpawner& spawner);
};

}  // namespace brevok::Gameplays::BattleMechanics
