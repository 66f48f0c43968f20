// The player's fighters of one stealth pass on a uniform grid, to ask whether any of them reveals a
// point: each fighter reveals within its reach (the reveal radius plus its own radius) plus the
// asking fighter's radius, compared on squared distances exactly as a test of every pair does. Cells
// are half the longest reveal distance (or wider on a big map), so the answer lies within
// a few cells of the asker's. A search tests four fighters of a run of cells at a time without a branch on
// the outcome, and stops at the first four that hold a hit. Build sorts the fighters into cells once (a
// counting sort); the storage is kept, so a build allocates only when the fighters outgrow it. Built
// from scratch every pass, on one thread; once built, any number of threads may search it (a search
// only reads).
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include <glm/vec2.hpp>

namespace brevok::Gameplays::BattleModifiers {

class StealthRevealGrid {
public:
    using FloatLanes = float __attribute__((vector_size(16)));

    // Room for this many fighters without allocating.
    void Reserve(std::size_t fighters);
    // Files the fighters of the given rows of the columns, each with reach revealRadius + its
    // radius; askers will have radii up to largestAskerRadius.
    void Build(std::span<const glm::vec2> positions, std::span<const float> radii,
               std::span<const std::uint32_t> rows, float revealRadius, float largestAskerRadius);
    // Whether a filed fighter is within its reach plus radius of position. False before any build.
    [[nodiscard]] bool AnyReveals(glm::vec2 position, float radius) const;

    [[nodiscard]] std::size_t CellsCount() const {
        return static_cast<std::size_t>(_columns) * static_cast<std::size_t>(_rows);
    }

private:
    struct Record {
        glm::vec2 Position;
        float Reach = 0.0f;
    };
    // Lanes of one test; the columns end with this many spare places that reveal nothing, so a test
    // may read past its run's end (what it reads there are other filed fighters: a hit among them
    // is a true answer too).
    static constexpr std::size_t Lanes = 4;

    // Whether one of the four fighters from place reveals the asker (its x, y and radius in every lane).
    [[nodiscard]] bool AnyOfFour(std::size_t place, const FloatLanes& x, const FloatLanes& y,
                                 const FloatLanes& radius) const;
    [[nodiscard]] static std::int32_t CellOf(float at, float origin, float inverseCell, std::int32_t cells);

    glm::vec2 _origin{0.0f, 0.0f};
    float _inverseCell = 1.0f;
    std::int32_t _columns = 0;
    std::int32_t _rows = 0;
    // How many cells away a revealing fighter may be filed.
    std::int32_t _reachCells = 1;
    std::vector<std::uint32_t> _cellOf;
    // The first record of each cell, and one more entry: the fighters' count.
    std::vector<std::uint32_t> _cellStart;
    // The fighters by place, in cell order, one column each.
    std::vector<float> _xs;
    std::vector<float> _ys;
    std::vector<float> _reaches;
    std::vector<Record> _unsorted;
};

}  // namespace brevok::Gameplays::BattleModifiers
