// The columns a mechanic's zone check reads and writes, one row per fighter of the tick's list: the
// check's temporary arrays, kept for the battle and reserved at its start so a check allocates
// nothing. Fill zero-fills the outputs and copies each fighter's position, radius and owner.
// A tick's inputs are copied once, by the first check that needs them (EnsureFilled), and copied
// again only after a check took fighters off the list (Invalidate); each check starts with its
// outputs zeroed.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include <glm/vec2.hpp>

#include "app/types/PlayerType.h"
#include "platform/jobs/ParallelFor.h"

namespace brevok::Gameplays {
class Building;
class Fighter;
class FightersSpawner;
}  // namespace brevok::Gameplays

namespace brevok::Gameplays::BattleMechanics {

struct FightersScratch {
    // A zone check's split: whole batches of 64 fighters, and the range run inline on the calling
    // thread while waking helpers would cost more than the few nanoseconds a fighter's test takes.
    static constexpr platform::WorkSize CheckWork{64, 3.0};

    std::vector<glm::vec2> Positions;
    std::vector<float> Radii;
    std::vector<app::PlayerType> Owners;
    std::vector<std::uint8_t> Collisions;
    std::vector<float> Distances;

    void Reserve(std::size_t fighters);
    void Fill(std::span<Fighter* const> fighters);
    // For the tick's next check: fills from fighters when the columns are stale, else zeroes the outputs.
    void EnsureFilled(std::span<Fighter* const> fighters);
    // A tick's start: the list is the spawner's live fighters in spawn order (cleared first) and the
    // columns are copied from the spawner's rows (no fighter is read).
    void Collect(FightersSpawner& spawner, std::vector<Fighter*>& fighters);
    // The list changed (a new tick, fighters taken off it): the next check fills again.
    void Invalidate() { _isFilled = false; }
    [[nodiscard]] std::size_t Size() const { return Positions.size(); }

    // What a battle reserves for: the spawner's pool.
    [[nodiscard]] static std::size_t BattleCapacity(const FightersSpawner& spawner);

private:
    bool _isFilled = false;
};

}  // namespace brevok::Gameplays::BattleMechanics
