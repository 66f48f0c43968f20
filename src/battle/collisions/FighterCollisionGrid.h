// A uniform grid over the fighters of one step, cells as wide as the largest contact distance, so
// every circle a fighter can overlap lies in its own cell or the eight around it. The fighters are
// copied in cell order (stable counting sorts), so the three cells of a grid row next to each other
// are one run of memory. A search tests four copies at a time without a branch on the outcome, so
// the mixed owners and contacts of a crowd cost no mispredictions. A large build runs on the
// worker pool: bounds, then rows sorted into bands of grid rows, then each band into its cells. The
// storage is kept between steps: a rebuild allocates only when the fighters outgrow it.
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
    // Up to this many fighters the build runs on the caller alone: its passes cost less than
    // handing each of them to the pool.
    static constexpr std::size_t DefaultSequentialBuildRows = 8192;

    explicit FighterCollisionGrid(std::size_t sequentialBuildRows = DefaultSequentialBuildRows)
        : _sequentialBuildRows(sequentialBuildRows) {}

    // Not thread-safe: one build at a time, and none while a search runs.
    void Build(const CollisionInput& in);
    // The earliest row of another owner whose circle overlaps that of the fighter at place entry
    // (0 .. rows - 1) of the cell order; NoContact when none. Every row has one place, so ranges of
    // places split the rows among batches.
    [[nodiscard]] std::size_t FirstContactOfEntry(std::size_t entry) const;
    [[nodiscard]] std::size_t RowAt(std::size_t entry) const { return RowOfKey(_key[entry]); }

    [[nodiscard]] std::size_t CellsCount() const { return _cellStart.size() - 1; }

private:
    // Lanes of one masked test; the copies end with this many spare places so a test may read past
    // the last run.
    static constexpr std::size_t Lanes = 4;

    // A row's key: the earlier the row, the larger the key, and never 0 (no contact), so a test
    // keeps the earliest contact with one float maximum.
    static constexpr float KeyBase = 16777216.0f;
    static float KeyOfRow(std::size_t row) { return KeyBase - static_cast<float>(row); }
    static std::size_t RowOfKey(float key) { return static_cast<std::size_t>(KeyBase - key); }

    // What one batch of rows spans.
    struct Bounds {
        glm::vec2 Low;
        glm::vec2 High;
        float LargestRadius;
    };

    [[nodiscard]] std::int32_t CellX(float x) const;
    [[nodiscard]] std::int32_t CellY(float y) const;

    std::size_t _sequentialBuildRows;
    glm::vec2 _origin{0.0f, 0.0f};
    float _inverseCell = 1.0f;
    std::int32_t _columns = 1;
    std::int32_t _rows = 1;
    // Bands of this many grid rows sort their cells on their own.
    static constexpr std::size_t MaxBands = 64;
    std::size_t _bandRows = 1;
    // By row: its cell and its band.
    std::vector<std::uint32_t> _cellOf;
    std::vector<std::uint8_t> _bandOf;
    // Per batch of rows and band: how many, then where they go.
    std::vector<std::uint32_t> _bandCounts;
    // Band b's rows, in row order, are _bandRowsList[_bandStart[b] .. _bandStart[b + 1]].
    std::vector<std::uint32_t> _bandStart;
    std::vector<std::uint32_t> _bandRowsList;
    // Cell c holds places _cellStart[c] .. _cellStart[c + 1].
    std::vector<std::uint32_t> _cellStart;
    // The copies, by place.
    std::vector<float> _x;
    std::vector<float> _y;
    std::vector<float> _radius;
    std::vector<std::int32_t> _owner;
    std::vector<float> _key;
    std::vector<Bounds> _batchBounds;
};

}  // namespace brevok::Gameplays
