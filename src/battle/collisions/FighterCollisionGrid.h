// A uniform grid over the fighters of one step, cells as wide as the largest contact distance, so
// every circle a fighter can overlap lies in its own cell or the eight around it. The fighters'
// rows are listed in cell order (a stable counting sort), so the three cells of a grid row next to
// each other are one run of the list. A search tests four fighters at a time without a branch on
// the outcome, so the mixed owners and contacts of a crowd cost no mispredictions, and reads the
// fighters themselves from the step's input, which nothing writes during the step.
//
// Build only places the grid over the fighters. Each thread that searches sorts the step's
// fighters into a list of its own on its first batch, in the storage of its batch seat: a list
// that other cores had just written would cost every search cache misses, and in a crowd a batch
// of rows reads cells all over the grid. The sort is a few passes over the step's columns, and
// after it a thread's searches read only what it wrote itself. The storage is kept between steps:
// a build allocates only when the fighters outgrow it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include <glm/vec2.hpp>

namespace brevok::Gameplays {

struct CollisionInput;
struct CollisionOutput;

class FighterCollisionGrid {
public:
    // Not thread-safe: one build at a time, and none while a search runs.
    void Build(const CollisionInput& in);
    // Writes the contacts of rows [begin, end) of the input the grid was built from: for each, the
    // earliest row of another owner whose circle it overlaps strictly. Searches run in the batches
    // of one ParallelFor call at a time, or on one thread; before any build it throws
    // std::logic_error.
    void Search(const CollisionInput& in, const CollisionOutput& out, std::size_t begin, std::size_t end);

    [[nodiscard]] std::size_t CellsCount() const {
        return static_cast<std::size_t>(_columns) * static_cast<std::size_t>(_rows);
    }

private:
    // Lanes of one test; a list ends with this many spare places so a test may read past its last
    // run.
    static constexpr std::size_t Lanes = 4;

    // One seat's sorted fighters. Cell (x, y) starts at place CellStart[y * (columns + 1) + x];
    // each grid row ends with a slot for its end, so a row's last cell ends where the slot says.
    struct alignas(64) SeatList {
        // The build this list was sorted for; 0 before any.
        std::uint64_t Stamp = 0;
        std::vector<std::uint32_t> CellOf;
        std::vector<std::uint32_t> CellStart;
        // The rows, by place.
        std::vector<std::uint32_t> Order;
    };

    [[nodiscard]] std::int32_t CellX(float x) const;
    [[nodiscard]] std::int32_t CellY(float y) const;
    void Sort(const CollisionInput& in, SeatList& list) const;
    [[nodiscard]] std::size_t FirstContactOfRow(const SeatList& list, const CollisionInput& in,
                                                std::size_t row) const;

    std::uint64_t _stamp = 0;
    glm::vec2 _origin{0.0f, 0.0f};
    float _inverseCell = 1.0f;
    std::int32_t _columns = 1;
    std::int32_t _rows = 1;
    std::vector<SeatList> _seats;
};

}  // namespace brevok::Gameplays
