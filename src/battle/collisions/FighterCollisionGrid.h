// A uniform grid over the fighters of one step, cells at least as wide as the largest contact
// distance, so every circle a fighter can overlap lies in its own cell or the eight around it.
//
// Build sorts the step's fighters into cells once (a counting sort on the calling thread) and
// writes what a search reads of each (position, radius, owner and row) as one record of four lanes,
// the records in cell order, so the three cells of a grid row next to each other are one run. A
// border of empty cells spares a search any clamping. Searches only read the grid, so any number of
// threads share it. A search tests four records of a run at a time without a branch on the outcome,
// so the mixed owners and contacts of a crowd cost no mispredictions; an empty run costs no test.
// The storage is kept between steps: a build allocates only when the fighters outgrow it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include <glm/vec2.hpp>

#include "platform/core/Random.h"

namespace brevok::Gameplays {

struct CollisionInput;
struct CollisionOutput;

class FighterCollisionGrid {
public:
    // Rows of one batch of a parallel search.
    static constexpr std::size_t BatchSize = 64;
    // Fighters from which a step's search is split over the worker pool; below it the search runs
    // on the calling thread, where it takes less than handing batches to other threads would.
    static constexpr std::size_t ParallelFrom = 1536;
    // Fighters from which a build writes its records on the worker pool too: below it, a second call
    // on the pool costs more than it saves.
    static constexpr std::size_t PlaceInParallelFrom = 8192;

    // Builds the grid over in and writes every row's contact into out (see Search): the rows in
    // batches on the worker pool from ParallelFrom fighters, else on the calling thread. Always
    // through one ParallelFor call, so the caller's random stream moves the same way either way.
    void Detect(const CollisionInput& in, const CollisionOutput& out);

    // Not thread-safe: one build at a time, and none while a search runs. From PlaceInParallelFrom
    // fighters it writes the records on the worker pool, drawing nothing from the caller's random
    // stream.
    void Build(const CollisionInput& in);
    // Writes the contacts of rows [begin, end) of the input the grid was built from: for each, the
    // earliest row of another owner whose circle it overlaps strictly. Any number of searches may
    // run at once over disjoint rows. Before any build, or on an input of another size than the
    // build's, it throws std::logic_error.
    void Search(const CollisionInput& in, const CollisionOutput& out, std::size_t begin, std::size_t end) const;

    // The cells that can hold fighters, the border left out.
    [[nodiscard]] std::size_t CellsCount() const {
        return static_cast<std::size_t>(_columns) * static_cast<std::size_t>(_rows);
    }

private:
    // Lanes of one test; the records end with this many spare places, which overlap nothing, so a
    // test may read past its run's end.
    static constexpr std::size_t Lanes = 4;

    static constexpr std::size_t PlaceBatchSize = 1024;
    // Owners take the low bits of a record's key, the row the rest.
    static constexpr int OwnerBits = 4;

    // What a search reads of a fighter, in one place: key is row << OwnerBits | owner.
    struct Record {
        float X;
        float Y;
        float Radius;
        std::int32_t Key;
    };

    // Writes the records of rows [begin, end) to their places.
    void Place(const CollisionInput& in, std::size_t begin, std::size_t end);
    [[nodiscard]] std::size_t FirstContactOfRow(const CollisionInput& in, std::size_t row) const;

    bool _built = false;
    std::size_t _count = 0;
    glm::vec2 _origin{0.0f, 0.0f};
    float _inverseCell = 1.0f;
    std::int32_t _columns = 1;
    std::int32_t _rows = 1;
    // Cells of one grid row, the border's two included.
    std::size_t _stride = 3;
    // Each row's cell, border included: (y + 1) * stride + x + 1.
    std::vector<std::uint32_t> _cellOf;
    // Each row's place among the fighters of its cell.
    std::vector<std::uint32_t> _rank;
    // The first place of each cell, and one more entry: the fighters' count.
    std::vector<std::uint32_t> _cellStart;
    // The fighters by place, in cell order.
    std::vector<Record> _records;
    // What the build's own call on the pool draws from.
    platform::Random _stream;
};

}  // namespace brevok::Gameplays
