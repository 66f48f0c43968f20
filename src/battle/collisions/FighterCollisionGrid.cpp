#include "battle/collisions/FighterCollisionGrid.h"

#include <algorithm>
#include <cassert>
#include <cstring>
#include <limits>
#include <stdexcept>

#include "battle/collisions/FighterCollisionKernels.h"
#include "platform/jobs/ParallelFor.h"

namespace brevok::Gameplays {

namespace {

using FloatLanes = float __attribute__((vector_size(16)));
using IntLanes = std::int32_t __attribute__((vector_size(16)));

template <class V>
V LoadLanes(const void* from) {
    V lanes;
    std::memcpy(&lanes, from, sizeof(lanes));
    return lanes;
}

struct Bounds {
    glm::vec2 Low{0.0f, 0.0f};
    glm::vec2 High{0.0f, 0.0f};
    float LargestRadius = 0.0f;
};

// What the fighters span; a position or radius that is not a number is passed over (its fighter
// lands in an edge cell and overlaps nothing).
Bounds BoundsOf(const CollisionInput& in) {
    static_assert(sizeof(glm::vec2) == 2 * sizeof(float));
    const std::size_t count = in.Positions.size();
    const glm::vec2* positions = in.Positions.data();
    constexpr float Infinity = std::numeric_limits<float>::infinity();
    // Two positions a step, as x, y, x, y.
    FloatLanes low = FloatLanes{} + Infinity;
    FloatLanes high = FloatLanes{} - Infinity;
    std::size_t i = 0;
    for (; i + 2 <= count; i += 2) {
        const FloatLanes xy = LoadLanes<FloatLanes>(&positions[i]);
        low = xy < low ? xy : low;
        high = xy > high ? xy : high;
    }
    if (i < count) {
        const FloatLanes xy{positions[i].x, positions[i].y, positions[i].x, positions[i].y};
        low = xy < low ? xy : low;
        high = xy > high ? xy : high;
    }
    const float* radii = in.Radii.data();
    FloatLanes largest{};
    std::size_t k = 0;
    for (; k + 4 <= count; k += 4) {
        const FloatLanes r = LoadLanes<FloatLanes>(&radii[k]);
        largest = r > largest ? r : largest;
    }
    float largestRadius = std::max(std::max(largest[0], largest[1]), std::max(largest[2], largest[3]));
    for (; k < count; ++k) {
        largestRadius = radii[k] > largestRadius ? radii[k] : largestRadius;
    }
    Bounds bounds;
    bounds.LargestRadius = largestRadius;
    const glm::vec2 lowest{std::min(low[0], low[2]), std::min(low[1], low[3])};
    const glm::vec2 highest{std::max(high[0], high[2]), std::max(high[1], high[3])};
    if (lowest.x <= highest.x && lowest.y <= highest.y) {
        bounds.Low = lowest;
        bounds.High = highest;
    }
    return bounds;
}

}  // namespace

void FighterCollisionGrid::Build(const CollisionInput& in) {
    const std::size_t count = in.Positions.size();
    // Rows and places are kept in 32 bits.
    assert(count < 0x7fffffffu && "FighterCollisionGrid->Build: too many fighters");
    const Bounds all = BoundsOf(in);
    const glm::vec2 extent = all.High - all.Low;
    // A contact is closer than twice the largest radius; the cell may grow to keep the grid at most
    // a few cells per fighter on sparse maps: more cells split crowds finer, but every sort clears
    // and sums all of them.
    float cell = std::max(2.0f * all.LargestRadius * 1.001f, 1.0e-3f);
    const float maxCells = 2.0f * static_cast<float>(std::max<std::size_t>(count, 1)) + 16.0f;
    while ((extent.x / cell + 1.0f) * (extent.y / cell + 1.0f) > maxCells) {
        cell *= 1.5f;
    }
    _origin = all.Low;
    _inverseCell = 1.0f / cell;
    _columns = static_cast<std::int32_t>(extent.x * _inverseCell) + 1;
    _rows = static_cast<std::int32_t>(extent.y * _inverseCell) + 1;
    ++_stamp;

    // Every seat's room, here on the building thread, so a search never allocates.
    const std::size_t cells = static_cast<std::size_t>(_rows) * (static_cast<std::size_t>(_columns) + 1);
    const std::size_t seats = platform::BatchSeats();
    if (_seats.size() < seats) {
        _seats.resize(seats);
    }
    for (SeatList& list : _seats) {
        if (list.Order.size() < count + Lanes) {
            list.CellOf.resize(count + Lanes);
            list.Order.resize(count + Lanes);
        }
        if (list.CellStart.size() < cells) {
            list.CellStart.resize(cells);
        }
    }
}

namespace {

// Clamped before it is truncated, as the sort's lanes do; a value that is not a number lands at 0.
std::int32_t CellOf(float at, float origin, float inverseCell, std::int32_t cells) {
    float cell = (at - origin) * inverseCell;
    cell = cell > 0.0f ? cell : 0.0f;
    const auto last = static_cast<float>(cells - 1);
    cell = cell < last ? cell : last;
    return static_cast<std::int32_t>(cell);
}

}  // namespace

std::int32_t FighterCollisionGrid::CellX(float x) const {
    return CellOf(x, _origin.x, _inverseCell, _columns);
}

std::int32_t FighterCollisionGrid::CellY(float y) const {
    return CellOf(y, _origin.y, _inverseCell, _rows);
}

void FighterCollisionGrid::Sort(const CollisionInput& in, SeatList& list) const {
    const std::size_t count = in.Positions.size();
    const auto stride = static_cast<std::size_t>(_columns) + 1;
    const std::size_t cells = stride * static_cast<std::size_t>(_rows);
    std::uint32_t* cellOf = list.CellOf.data();
    const glm::vec2* positions = in.Positions.data();

    // Four cells at a time, with the arithmetic of CellX and CellY, so a search looks where the
    // list put each fighter; each fighter is counted in its cell as it goes.
    std::uint32_t* starts = list.CellStart.data();
    std::fill(starts, starts + cells, 0u);
    const FloatLanes originX = FloatLanes{} + _origin.x;
    const FloatLanes originY = FloatLanes{} + _origin.y;
    const FloatLanes inverseCell = FloatLanes{} + _inverseCell;
    const FloatLanes zero{};
    const FloatLanes lastX = FloatLanes{} + static_cast<float>(_columns - 1);
    const FloatLanes lastY = FloatLanes{} + static_cast<float>(_rows - 1);
    const IntLanes strideLanes = IntLanes{} + static_cast<std::int32_t>(stride);
    std::size_t i = 0;
    for (; i + Lanes <= count; i += Lanes) {
        const FloatLanes first = LoadLanes<FloatLanes>(&positions[i]);
        const FloatLanes second = LoadLanes<FloatLanes>(&positions[i + 2]);
        FloatLanes x = (__builtin_shufflevector(first, second, 0, 2, 4, 6) - originX) * inverseCell;
        FloatLanes y = (__builtin_shufflevector(first, second, 1, 3, 5, 7) - originY) * inverseCell;
        x = x > zero ? x : zero;
        x = x < lastX ? x : lastX;
        y = y > zero ? y : zero;
        y = y < lastY ? y : lastY;
        const IntLanes cell =
            __builtin_convertvector(y, IntLanes) * strideLanes + __builtin_convertvector(x, IntLanes);
        std::memcpy(&cellOf[i], &cell, sizeof(cell));
        ++starts[cell[0]];
        ++starts[cell[1]];
        ++starts[cell[2]];
        ++starts[cell[3]];
    }
    for (; i < count; ++i) {
        cellOf[i] = static_cast<std::uint32_t>(static_cast<std::size_t>(CellY(positions[i].y)) * stride +
                                               static_cast<std::size_t>(CellX(positions[i].x)));
        ++starts[cellOf[i]];
    }

    // Each cell's end (a grid row's end slot holds no fighter, so it ends up at the row's end),
    // four cells at a time.
    IntLanes placed{};
    std::size_t c = 0;
    for (; c + Lanes <= cells; c += Lanes) {
        IntLanes sums = LoadLanes<IntLanes>(&starts[c]);
        sums += __builtin_shufflevector(IntLanes{}, sums, 0, 4, 5, 6);
        sums += __builtin_shufflevector(IntLanes{}, sums, 0, 1, 4, 5);
        sums += placed;
        std::memcpy(&starts[c], &sums, sizeof(sums));
        placed = __builtin_shufflevector(sums, sums, 3, 3, 3, 3);
    }
    for (std::uint32_t total = static_cast<std::uint32_t>(placed[0]); c < cells; ++c) {
        total += starts[c];
        starts[c] = total;
    }
    // The rows placed from the back, last row first, so every cell ends up at its start with its
    // rows in increasing order.
    std::uint32_t* order = list.Order.data();
    for (std::size_t k = count; k-- > 0;) {
        order[--starts[cellOf[k]]] = static_cast<std::uint32_t>(k);
    }
    // The spare places name a real fighter: found there, it can only be a true contact, which its
    // own cell holds anyway.
    std::fill_n(order + count, Lanes, 0u);
}

std::size_t FighterCollisionGrid::FirstContactOfRow(const SeatList& list, const CollisionInput& in,
                                                    std::size_t row) const {
    static_assert(sizeof(IntLanes) == Lanes * sizeof(std::uint32_t));
    const glm::vec2* positions = in.Positions.data();
    const float* radii = in.Radii.data();
    const app::PlayerType* owners = in.Owners.data();
    const std::uint32_t* starts = list.CellStart.data();
    const std::uint32_t* order = list.Order.data();
    const float x = positions[row].x;
    const float y = positions[row].y;
    const auto stride = static_cast<std::size_t>(_columns) + 1;
    const std::int32_t cellX = CellX(x);
    const std::int32_t cellY = CellY(y);
    const std::size_t x0 = static_cast<std::size_t>(std::max(cellX - 1, 0));
    const std::size_t x1 = static_cast<std::size_t>(std::min(cellX + 1, _columns - 1));
    const std::int32_t y0 = std::max(cellY - 1, 0);
    const std::int32_t y1 = std::min(cellY + 1, _rows - 1);

    const FloatLanes px = FloatLanes{} + x;
    const FloatLanes py = FloatLanes{} + y;
    const FloatLanes radius = FloatLanes{} + radii[row];
    const IntLanes owner = IntLanes{} + static_cast<std::int32_t>(owners[row]);
    constexpr std::int32_t NoRow = std::numeric_limits<std::int32_t>::max();
    // The smallest row of a contact.
    IntLanes best = IntLanes{} + NoRow;
    for (std::int32_t gridRow = y0; gridRow <= y1; ++gridRow) {
        const std::size_t rowStart = static_cast<std::size_t>(gridRow) * stride;
        // Cells x0..x1 of this grid row are one run of places. A test may read past its end: what
        // it finds there is a real fighter (a spare place names one too), and a real contact lies
        // in the nine cells anyway, so any contact found is a true one and no mask is needed.
        std::size_t k = starts[rowStart + x0];
        const std::size_t end = starts[rowStart + x1 + 1];
        do {
            const std::uint32_t* at = &order[k];
            const IntLanes rows = LoadLanes<IntLanes>(at);
            const FloatLanes ex{positions[at[0]].x, positions[at[1]].x, positions[at[2]].x, positions[at[3]].x};
            const FloatLanes ey{positions[at[0]].y, positions[at[1]].y, positions[at[2]].y, positions[at[3]].y};
            const FloatLanes er{radii[at[0]], radii[at[1]], radii[at[2]], radii[at[3]]};
            const IntLanes eo{static_cast<std::int32_t>(owners[at[0]]), static_cast<std::int32_t>(owners[at[1]]),
                              static_cast<std::int32_t>(owners[at[2]]), static_cast<std::int32_t>(owners[at[3]])};
            // The same sums as the all-pairs test, so a touch reads the same in both.
            const FloatLanes dx = px - ex;
            const FloatLanes dy = py - ey;
            const FloatLanes reach = radius + er;
            const IntLanes contact = (dx * dx + dy * dy < reach * reach) & ~(eo == owner);
            const IntLanes candidate = (rows & contact) | ((IntLanes{} + NoRow) & ~contact);
            best = best < candidate ? best : candidate;
            k += Lanes;
        } while (k < end);
    }
    const std::int32_t first = std::min(std::min(best[0], best[1]), std::min(best[2], best[3]));
    return first != NoRow ? static_cast<std::size_t>(first) : FighterCollisionKernels::NoContact;
}

void FighterCollisionGrid::Search(const CollisionInput& in, const CollisionOutput& out, std::size_t begin,
                                  std::size_t end) {
    const std::size_t seat = platform::CurrentBatchSeat();
    if (seat >= _seats.size()) {
        throw std::logic_error("FighterCollisionGrid->Search: the grid was not built");
    }
    SeatList& list = _seats[seat];
    if (list.Stamp != _stamp) {
        Sort(in, list);
        list.Stamp = _stamp;
    }
    for (std::size_t row = begin; row < end; ++row) {
        FighterCollisionKernels::Write(in, out, row, FirstContactOfRow(list, in, row));
    }
}

}  // namespace brevok::Gameplays
