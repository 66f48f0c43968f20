// A uniform grid over the fighters of one step, cells as wide as the largest contact distance, so
// every circle a fighter can overlap lies in its own cell or the eight around it. The fighters'
// rows are listed in cell order (stable counting sorts), so the three cells of a grid row next to
// each other are one run of the list. A search reads the fighters themselves from the step's
// input, which nothing writes during the step, so every worker keeps it cached; only the list and
// the cell starts are written anew. A search tests four fighters at a time without a branch on the
// outcome, so the mixed owners and contacts of a crowd cost no mispredictions, and goes in row
// order, so the batches of a step write disjoint runs of the results.
//
// The build splits the grid into bands of grid rows, one per worker at most, in one parallel
// pass: each band picks its own fighters from the input, sorts them into its cells and lists them
// in a region of its own, so no two workers write the same memory. The storage is kept between
// steps: a rebuild allocates only when the fighters outgrow it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include <glm/vec2.hpp>

#include "app/types/PlayerType.h"

namespace brevok::Gameplays {

struct CollisionInput;

class FighterCollisionGrid {
public:
    static constexpr std::size_t NoContact = static_cast<std::size_t>(-1);
    // Fighters per band below which another band does not pay for its pass over the input.
    static constexpr std::size_t DefaultFightersPerBand = 640;

    explicit FighterCollisionGrid(std::size_t fightersPerBand = DefaultFightersPerBand)
        : _fightersPerBand(fightersPerBand) {}

    // Not thread-safe: one build at a time, and none while a search runs.
    void Build(const CollisionInput& in);
    // The earliest row of another owner whose circle overlaps that of row (of the input the grid was
    // built from); NoContact when none. Any number of searches may run at once.
    [[nodiscard]] std::size_t FirstContactOfRow(const CollisionInput& in, std::size_t row) const;

    [[nodiscard]] std::size_t CellsCount() const {
        return static_cast<std::size_t>(_columns) * static_cast<std::size_t>(_rows);
    }

private:
    // Lanes of one test; every band's list ends with this many spare places so a test may read
    // past its last run.
    static constexpr std::size_t Lanes = 4;

    struct Bounds {
        glm::vec2 Low;
        glm::vec2 High;
        float LargestRadius;
    };

    // One band's picks: its rows in row order, with their cells.
    struct Band {
        std::vector<std::uint32_t> Rows;
        std::vector<std::uint32_t> Cells;
    };

    [[nodiscard]] std::int32_t CellX(float x) const;
    [[nodiscard]] std::int32_t CellY(float y) const;
    // Sets the grid over bounds for count fighters.
    void Place(const Bounds& bounds, std::size_t count);
    void BuildBand(const CollisionInput& in, std::size_t band);

    std::size_t _fightersPerBand;
    glm::vec2 _origin{0.0f, 0.0f};
    float _inverseCell = 1.0f;
    std::int32_t _columns = 1;
    std::int32_t _rows = 1;
    std::int32_t _bandRows = 1;
    // Band b lists its rows from place b * _bandCapacity on.
    std::size_t _bandCapacity = 0;
    std::vector<Band> _bands;
    // A grid row's cells and then its end: cell (x, y) starts at place _cellStart[y * (_columns + 1)
    // + x], and the row's last cell ends at _cellStart[y * (_columns + 1) + _columns].
    std::vector<std::uint32_t> _cellStart;
    // The rows, by place.
    std::vector<std::uint32_t> _order;
};

}  // namespace brevok::Gameplays
