#include "battle/collisions/FighterCollisionGrid.h"

#include <algorithm>
#include <cassert>
#include <cstring>
#include <limits>
#include <stdexcept>

#include "battle/collisions/FighterCollisionKernels.h"
#include "platform/core/RandomScope.h"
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

static_assert(static_cast<int>(app::PlayerType::Eighth) < 16, "an owner fits a record key's low bits");

constexpr std::int32_t NoKey = std::numeric_limits<std::int32_t>::max();

// Grid cells per fighter at most, on a map the fighters cover thinly: finer cells split crowds
// finer, but every build clears and sums all of them.
constexpr float CellsPerFighter = 2.0f;

struct Bounds {
    glm::vec2 Low{0.0f, 0.0f};
    glm::vec2 High{0.0f, 0.0f};
    float LargestRadius = 0.0f;
};

// What the fighters span; a coordinate that is not a number is passed over (its fighter overlaps
// nothing and lands in an edge cell). The largest radius is by size, as a contact compares squares.
Bounds BoundsOf(const CollisionInput& in) {
    static_assert(sizeof(glm::vec2) == 2 * sizeof(float));
    const std::size_t count = in.Positions.size();
    const glm::vec2* positions = in.Positions.data();
    constexpr float Infinity = std::numeric_limits<float>::infinity();
    const FloatLanes zero{};
    // Two positions a lane group, as x, y, x, y; four groups a step, each with bounds of its own,
    // so the steps do not wait on each other.
    FloatLanes low[4];
    FloatLanes high[4];
    for (std::size_t group = 0; group < 4; ++group) {
        low[group] = FloatLanes{} + Infinity;
        high[group] = FloatLanes{} - Infinity;
    }
    const auto take = [&low, &high](FloatLanes xy, std::size_t group) {
        low[group] = xy < low[group] ? xy : low[group];
        high[group] = xy > high[group] ? xy : high[group];
    };
    std::size_t i = 0;
    for (; i + 8 <= count; i += 8) {
        for (std::size_t group = 0; group < 4; ++group) {
            take(LoadLanes<FloatLanes>(&positions[i + 2 * group]), group);
        }
    }
    for (; i + 2 <= count; i += 2) {
        take(LoadLanes<FloatLanes>(&positions[i]), 0);
    }
    if (i < count) {
        take(FloatLanes{positions[i].x, positions[i].y, positions[i].x, positions[i].y}, 0);
    }
    for (std::size_t group = 1; group < 4; ++group) {
        take(low[group], 0);
        take(high[group], 0);
    }
    const float* radii = in.Radii.data();
    FloatLanes largest{};
    std::size_t k = 0;
    for (; k + 4 <= count; k += 4) {
        FloatLanes r = LoadLanes<FloatLanes>(&radii[k]);
        r = r < zero ? -r : r;
        largest = r > largest ? r : largest;
    }
    float largestRadius = std::max(std::max(largest[0], largest[1]), std::max(largest[2], largest[3]));
    for (; k < count; ++k) {
        const float r = radii[k] < 0.0f ? -radii[k] : radii[k];
        largestRadius = r > largestRadius ? r : largestRadius;
    }
    Bounds bounds;
    bounds.LargestRadius = largestRadius;
    const glm::vec2 lowest{std::min(low[0][0], low[0][2]), std::min(low[0][1], low[0][3])};
    const glm::vec2 highest{std::max(high[0][0], high[0][2]), std::max(high[0][1], high[0][3])};
    if (lowest.x <= highest.x && lowest.y <= highest.y) {
        bounds.Low = lowest;
        bounds.High = highest;
    }
    return bounds;
}

// Clamped before it is truncated, as the build's lanes do; a value that is not a number lands at 0.
std::int32_t CellOf(float at, float origin, float inverseCell, std::int32_t cells) {
    float cell = (at - origin) * inverseCell;
    cell = cell > 0.0f ? cell : 0.0f;
    const auto last = static_cast<float>(cells - 1);
    cell = cell < last ? cell : last;
    return static_cast<std::int32_t>(cell);
}

template <class T>
void GrowTo(std::vector<T>& column, std::size_t size) {
    if (column.size() < size) {
        column.resize(size);
    }
}

}  // namespace

void FighterCollisionGrid::Detect(const CollisionInput& in, const CollisionOutput& out) {
    Build(in);
    // One batch runs inline on the caller.
    const std::size_t batch = _count < ParallelFrom ? std::max<std::size_t>(_count, 1) : BatchSize;
    platform::ParallelFor(_count, batch, [this, &in, &out](std::size_t begin, std::size_t end) {
        Search(in, out, begin, end);
    });
}

void FighterCollisionGrid::Build(const CollisionInput& in) {
    const std::size_t count = in.Positions.size();
    // A record's key holds the row above the owner's bits.
    assert(count < (std::size_t{1} << (31 - OwnerBits)) && "FighterCollisionGrid->Build: too many fighters");
    const Bounds all = BoundsOf(in);
    // An infinite coordinate stretches the grid so far that the other fighters share a few cells:
    // slow, but still right.
    constexpr float Largest = std::numeric_limits<float>::max();
    glm::vec2 extent = all.High - all.Low;
    extent = {extent.x < Largest ? extent.x : Largest, extent.y < Largest ? extent.y : Largest};
    // A contact is closer than twice the largest radius; the margin covers the rounding of the
    // cell arithmetic.
    float cell = std::max(2.0f * all.LargestRadius * 1.001f, 1.0e-3f);
    const float maxCells = CellsPerFighter * static_cast<float>(std::max<std::size_t>(count, 1)) + 16.0f;
    while ((extent.x / cell + 1.0f) * (extent.y / cell + 1.0f) > maxCells) {
        cell *= 1.5f;
    }
    _origin = all.Low;
    _inverseCell = 1.0f / cell;
    _columns = static_cast<std::int32_t>(extent.x * _inverseCell) + 1;
    _rows = static_cast<std::int32_t>(extent.y * _inverseCell) + 1;
    _stride = static_cast<std::size_t>(_columns) + 2;
    _count = count;
    _built = true;

    const std::size_t cells = _stride * (static_cast<std::size_t>(_rows) + 2);
    GrowTo(_cellOf, count);
    GrowTo(_rank, count);
    GrowTo(_cellStart, cells + 1);
    GrowTo(_records, count + Lanes);

    // Four cells at a time, with the arithmetic of CellOf; each fighter is counted in its cell as
    // it goes, and keeps its rank among the fighters of the cell.
    std::uint32_t* cellOf = _cellOf.data();
    std::uint32_t* rank = _rank.data();
    std::uint32_t* starts = _cellStart.data();
    const glm::vec2* positions = in.Positions.data();
    std::fill(starts, starts + cells + 1, 0u);
    const FloatLanes originX = FloatLanes{} + _origin.x;
    const FloatLanes originY = FloatLanes{} + _origin.y;
    const FloatLanes inverseCell = FloatLanes{} + _inverseCell;
    const FloatLanes zero{};
    const FloatLanes lastX = FloatLanes{} + static_cast<float>(_columns - 1);
    const FloatLanes lastY = FloatLanes{} + static_cast<float>(_rows - 1);
    const IntLanes strideLanes = IntLanes{} + static_cast<std::int32_t>(_stride);
    const IntLanes border = IntLanes{} + static_cast<std::int32_t>(_stride + 1);
    const auto stride = static_cast<std::uint32_t>(_stride);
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
        const IntLanes at =
            __builtin_convertvector(y, IntLanes) * strideLanes + __builtin_convertvector(x, IntLanes) + border;
        std::memcpy(&cellOf[i], &at, sizeof(at));
        rank[i] = starts[at[0]]++;
        rank[i + 1] = starts[at[1]]++;
        rank[i + 2] = starts[at[2]]++;
        rank[i + 3] = starts[at[3]]++;
    }
    for (; i < count; ++i) {
        const auto x = static_cast<std::uint32_t>(CellOf(positions[i].x, _origin.x, _inverseCell, _columns));
        const auto y = static_cast<std::uint32_t>(CellOf(positions[i].y, _origin.y, _inverseCell, _rows));
        cellOf[i] = (y + 1) * stride + x + 1;
        rank[i] = starts[cellOf[i]]++;
    }

    // Each cell's start, four cells at a time; the last entry counts no fighter, so it ends up at
    // the fighters' count.
    const std::size_t entries = cells + 1;
    IntLanes placed{};
    std::size_t c = 0;
    for (; c + Lanes <= entries; c += Lanes) {
        const IntLanes counts = LoadLanes<IntLanes>(&starts[c]);
        IntLanes sums = counts;
        sums += __builtin_shufflevector(IntLanes{}, sums, 0, 4, 5, 6);
        sums += __builtin_shufflevector(IntLanes{}, sums, 0, 1, 4, 5);
        sums += placed;
        const IntLanes before = sums - counts;
        std::memcpy(&starts[c], &before, sizeof(before));
        placed = __builtin_shufflevector(sums, sums, 3, 3, 3, 3);
    }
    for (auto total = static_cast<std::uint32_t>(placed[0]); c < entries; ++c) {
        const std::uint32_t counted = starts[c];
        starts[c] = total;
        total += counted;
    }

    // Every fighter's place is known now, so the records may be written in any order, by any number
    // of threads. That call draws from a stream of the grid's own: the caller's stream moves once a
    // step, for the search.
    const auto place = [this, &in](std::size_t begin, std::size_t end) { Place(in, begin, end); };
    if (count < PlaceInParallelFrom) {
        place(0, count);
    } else {
        const platform::RandomScope stream(_stream);
        platform::ParallelFor(count, PlaceBatchSize, place);
    }
    Record* records = _records.data();
    // The spare places are nowhere, so a test that reads them finds no contact.
    constexpr float Nowhere = std::numeric_limits<float>::quiet_NaN();
    std::fill_n(records + count, Lanes, Record{Nowhere, Nowhere, 0.0f, NoKey});
}

void FighterCollisionGrid::Place(const CollisionInput& in, std::size_t begin, std::size_t end) {
    const glm::vec2* positions = in.Positions.data();
    const float* radii = in.Radii.data();
    const app::PlayerType* owners = in.Owners.data();
    const std::uint32_t* cellOf = _cellOf.data();
    const std::uint32_t* rank = _rank.data();
    const std::uint32_t* starts = _cellStart.data();
    Record* records = _records.data();
    for (std::size_t k = begin; k < end; ++k) {
        const std::int32_t key = static_cast<std::int32_t>(k << OwnerBits) | static_cast<std::int32_t>(owners[k]);
        records[starts[cellOf[k]] + rank[k]] = Record{positions[k].x, positions[k].y, radii[k], key};
    }
}

std::size_t FighterCollisionGrid::FirstContactOfRow(const CollisionInput& in, std::size_t row) const {
    static_assert(sizeof(Record) == sizeof(FloatLanes));
    const std::uint32_t* starts = _cellStart.data();
    const Record* records = _records.data();
    const FloatLanes px = FloatLanes{} + in.Positions[row].x;
    const FloatLanes py = FloatLanes{} + in.Positions[row].y;
    const FloatLanes radius = FloatLanes{} + in.Radii[row];
    const IntLanes owner = IntLanes{} + static_cast<std::int32_t>(in.Owners[row]);
    const IntLanes ownerMask = IntLanes{} + ((1 << OwnerBits) - 1);
    const IntLanes none = IntLanes{} + NoKey;
    // The smallest key of a contact: the smallest row, as the row is its high part.
    IntLanes best = none;
    const std::size_t cell = _cellOf[row];
    for (const std::size_t middle : {cell - _stride, cell, cell + _stride}) {
        // The cells left of, at and right of middle are one run of places. A test may read past
        // its end: what it finds there is a real fighter or a spare place, and a real contact lies
        // in the nine cells anyway, so any contact found is a true one and no mask is needed.
        const std::size_t end = starts[middle + 2];
        for (std::size_t k = starts[middle - 1]; k < end; k += Lanes) {
            const auto r0 = LoadLanes<FloatLanes>(&records[k]);
            const auto r1 = LoadLanes<FloatLanes>(&records[k + 1]);
            const auto r2 = LoadLanes<FloatLanes>(&records[k + 2]);
            const auto r3 = LoadLanes<FloatLanes>(&records[k + 3]);
            const FloatLanes low01 = __builtin_shufflevector(r0, r1, 0, 4, 1, 5);
            const FloatLanes low23 = __builtin_shufflevector(r2, r3, 0, 4, 1, 5);
            const FloatLanes high01 = __builtin_shufflevector(r0, r1, 2, 6, 3, 7);
            const FloatLanes high23 = __builtin_shufflevector(r2, r3, 2, 6, 3, 7);
            const FloatLanes ex = __builtin_shufflevector(low01, low23, 0, 1, 4, 5);
            const FloatLanes ey = __builtin_shufflevector(low01, low23, 2, 3, 6, 7);
            const FloatLanes er = __builtin_shufflevector(high01, high23, 0, 1, 4, 5);
            const auto keys = reinterpret_cast<IntLanes>(__builtin_shufflevector(high01, high23, 2, 3, 6, 7));
            // The same sums as the all-pairs test, so a touch reads the same in both.
            const FloatLanes dx = px - ex;
            const FloatLanes dy = py - ey;
            const FloatLanes reach = radius + er;
            const IntLanes contact = (dx * dx + dy * dy < reach * reach) & ~((keys & ownerMask) == owner);
            const IntLanes candidate = (keys & contact) | (none & ~contact);
            best = best < candidate ? best : candidate;
        }
    }
    const std::int32_t first = std::min(std::min(best[0], best[1]), std::min(best[2], best[3]));
    return first != NoKey ? static_cast<std::size_t>(first >> OwnerBits) : FighterCollisionKernels::NoContact;
}

void FighterCollisionGrid::Search(const CollisionInput& in, const CollisionOutput& out, std::size_t begin,
                                  std::size_t end) const {
    if (!_built || in.Positions.size() != _count) {
        throw std::logic_error("FighterCollisionGrid->Search: the grid was not built for this input");
    }
    for (std::size_t row = begin; row < end; ++row) {
        FighterCollisionKernels::Write(in, out, row, FirstContactOfRow(in, row));
    }
}

}  // namespace brevok::Gameplays
