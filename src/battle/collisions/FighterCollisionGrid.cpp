#include "battle/collisions/FighterCollisionGrid.h"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <cstring>
#include <limits>

#include "battle/collisions/FighterCollisionKernels.h"
#include "platform/jobs/ParallelFor.h"

namespace brevok::Gameplays {

namespace {

// Rows per batch of the build: its steps are a few operations per row, so batches are large
// enough to outweigh handing them out.
constexpr std::size_t ParallelRowBatch = 512;

}  // namespace

void FighterCollisionGrid::Build(const CollisionInput& in) {
    const std::span<const glm::vec2> positions = in.Positions;
    const std::span<const float> radii = in.Radii;
    const std::size_t count = positions.size();
    // Keys hold rows exactly only so far.
    assert(count < KeyBase && "FighterCollisionGrid->Build: too many fighters");
    const bool sequential = count <= _sequentialBuildRows;
    // One batch runs inline on the caller.
    const std::size_t rowBatch = sequential ? std::max<std::size_t>(count, 1) : ParallelRowBatch;

    _batchBounds.resize((count + rowBatch - 1) / rowBatch);
    platform::ParallelFor(count, rowBatch, [&](std::size_t begin, std::size_t end) {
        Bounds bounds{positions[begin], positions[begin], 0.0f};
        for (std::size_t i = begin; i < end; ++i) {
            bounds.Low.x = std::min(bounds.Low.x, positions[i].x);
            bounds.Low.y = std::min(bounds.Low.y, positions[i].y);
            bounds.High.x = std::max(bounds.High.x, positions[i].x);
            bounds.High.y = std::max(bounds.High.y, positions[i].y);
            bounds.LargestRadius = std::max(bounds.LargestRadius, radii[i]);
        }
        _batchBounds[begin / rowBatch] = bounds;
    });
    Bounds all{{0.0f, 0.0f}, {0.0f, 0.0f}, 0.0f};
    if (!_batchBounds.empty()) {
        all = _batchBounds.front();
    }
    for (const Bounds& bounds : _batchBounds) {
        all.Low.x = std::min(all.Low.x, bounds.Low.x);
        all.Low.y = std::min(all.Low.y, bounds.Low.y);
        all.High.x = std::max(all.High.x, bounds.High.x);
        all.High.y = std::max(all.High.y, bounds.High.y);
        all.LargestRadius = std::max(all.LargestRadius, bounds.LargestRadius);
    }

    const glm::vec2 extent = all.High - all.Low;
    // A contact is closer than twice the largest radius; the cell may grow to keep the grid at most
    // a few cells per fighter on sparse maps.
    float cell = std::max(2.0f * all.LargestRadius * 1.001f, 1.0e-3f);
    const float maxCells = 4.0f * static_cast<float>(std::max<std::size_t>(count, 1)) + 16.0f;
    while ((extent.x / cell + 1.0f) * (extent.y / cell + 1.0f) > maxCells) {
        cell *= 1.5f;
    }
    _origin = all.Low;
    _inverseCell = 1.0f / cell;
    _columns = static_cast<std::int32_t>(extent.x * _inverseCell) + 1;
    _rows = static_cast<std::int32_t>(extent.y * _inverseCell) + 1;
    const std::size_t cells = static_cast<std::size_t>(_columns) * static_cast<std::size_t>(_rows);

    // Two counting sorts, neither with shared counters: rows into bands of grid rows (each batch
    // of rows counts its own), then each band's rows into its cells, a band per batch. Both keep
    // row order, so every cell lists its rows in increasing order.
    const std::size_t bandGoal = sequential ? 1 : std::clamp<std::size_t>(count / 128, 1, MaxBands);
    _bandRows = (static_cast<std::size_t>(_rows) + bandGoal - 1) / bandGoal;
    const std::size_t bands = (static_cast<std::size_t>(_rows) + _bandRows - 1) / _bandRows;
    const std::size_t rowBatches = (count + rowBatch - 1) / rowBatch;
    _cellOf.resize(count);
    _bandOf.resize(count);
    // Room for any grid these fighters can make, so moving fighters do not make a step allocate.
    _bandCounts.reserve(rowBatches * MaxBands);
    _cellStart.reserve(static_cast<std::size_t>(maxCells * 1.05f) + 16);
    _bandCounts.assign(rowBatches * bands, 0);
    platform::ParallelFor(count, rowBatch, [&](std::size_t begin, std::size_t end) {
        const auto columns = static_cast<std::uint32_t>(_columns);
        std::uint32_t* counts = &_bandCounts[begin / rowBatch * bands];
        for (std::size_t i = begin; i < end; ++i) {
            const auto x = static_cast<std::uint32_t>(CellX(positions[i].x));
            const auto y = static_cast<std::uint32_t>(CellY(positions[i].y));
            const auto band = static_cast<std::uint8_t>(y / _bandRows);
            _cellOf[i] = y * columns + x;
            _bandOf[i] = band;
            ++counts[band];
        }
    });
    // Band by band, batch by batch: where each batch's rows of each band go.
    _bandStart.resize(bands + 1);
    std::uint32_t running = 0;
    for (std::size_t band = 0; band < bands; ++band) {
        _bandStart[band] = running;
        for (std::size_t batch = 0; batch < rowBatches; ++batch) {
            std::uint32_t& counted = _bandCounts[batch * bands + band];
            const std::uint32_t batchCount = counted;
            counted = running;
            running += batchCount;
        }
    }
    _bandStart[bands] = running;
    _bandRowsList.resize(count);
    platform::ParallelFor(count, rowBatch, [&](std::size_t begin, std::size_t end) {
        std::uint32_t* next = &_bandCounts[begin / rowBatch * bands];
        for (std::size_t i = begin; i < end; ++i) {
            _bandRowsList[next[_bandOf[i]]++] = static_cast<std::uint32_t>(i);
        }
    });

    // The spare places after the last overlap nothing: no distance to them is below anything.
    const std::size_t padded = count + Lanes;
    _x.resize(padded);
    _y.resize(padded);
    _radius.resize(padded);
    _owner.resize(padded);
    _key.resize(padded);
    for (std::size_t spare = count; spare < padded; ++spare) {
        _x[spare] = std::numeric_limits<float>::quiet_NaN();
        _y[spare] = std::numeric_limits<float>::quiet_NaN();
        _radius[spare] = 0.0f;
        _owner[spare] = 0;
        _key[spare] = 0.0f;
    }
    // A band's cells are one range of the grid and its places one range of the copies, so each
    // band counts, sums and copies on its own.
    _cellStart.resize(cells + 1);
    platform::ParallelFor(bands, 1, [this, &in, cells](std::size_t band, std::size_t) {
        const std::size_t columns = static_cast<std::size_t>(_columns);
        const std::size_t firstCell = band * _bandRows * columns;
        const std::size_t endCell = std::min(cells, (band + 1) * _bandRows * columns);
        std::fill(_cellStart.begin() + static_cast<std::ptrdiff_t>(firstCell),
                  _cellStart.begin() + static_cast<std::ptrdiff_t>(endCell), 0u);
        const std::uint32_t begin = _bandStart[band];
        const std::uint32_t end = _bandStart[band + 1];
        for (std::uint32_t k = begin; k < end; ++k) {
            ++_cellStart[_cellOf[_bandRowsList[k]]];
        }
        // Each cell's end, then rows placed from the back, last row first: every cell ends up at
        // its start with its rows in increasing order.
        std::uint32_t placed = begin;
        for (std::size_t c = firstCell; c < endCell; ++c) {
            placed += _cellStart[c];
            _cellStart[c] = placed;
        }
        for (std::uint32_t k = end; k-- > begin;) {
            const std::uint32_t row = _bandRowsList[k];
            const std::uint32_t to = --_cellStart[_cellOf[row]];
            _x[to] = in.Positions[row].x;
            _y[to] = in.Positions[row].y;
            _radius[to] = in.Radii[row];
            _owner[to] = static_cast<std::int32_t>(in.Owners[row]);
            _key[to] = KeyOfRow(row);
        }
    });
    _cellStart[cells] = static_cast<std::uint32_t>(count);
}

std::int32_t FighterCollisionGrid::CellX(float x) const {
    return std::clamp(static_cast<std::int32_t>((x - _origin.x) * _inverseCell), 0, _columns - 1);
}

std::int32_t FighterCollisionGrid::CellY(float y) const {
    return std::clamp(static_cast<std::int32_t>((y - _origin.y) * _inverseCell), 0, _rows - 1);
}

namespace {

using FloatLanes = float __attribute__((vector_size(16)));
using IntLanes = std::int32_t __attribute__((vector_size(16)));

template <class V, class T>
V LoadLanes(const T* from) {
    V lanes;
    std::memcpy(&lanes, from, sizeof(lanes));
    return lanes;
}

}  // namespace

std::size_t FighterCollisionGrid::FirstContactOfEntry(std::size_t entry) const {
    static_assert(sizeof(FloatLanes) == Lanes * sizeof(float));
    const float x = _x[entry];
    const float y = _y[entry];
    const std::int32_t cellX = CellX(x);
    const std::int32_t cellY = CellY(y);
    const auto columns = static_cast<std::size_t>(_columns);
    const std::size_t x0 = static_cast<std::size_t>(std::max(cellX - 1, 0));
    const std::size_t x1 = static_cast<std::size_t>(std::min(cellX + 1, _columns - 1));
    const std::int32_t y0 = std::max(cellY - 1, 0);
    const std::int32_t y1 = std::min(cellY + 1, _rows - 1);

    const FloatLanes px = FloatLanes{} + x;
    const FloatLanes py = FloatLanes{} + y;
    const FloatLanes radius = FloatLanes{} + _radius[entry];
    const IntLanes owner = IntLanes{} + _owner[entry];
    // The largest key of a contact: the earliest row.
    FloatLanes best = FloatLanes{};
    for (std::int32_t gridRow = y0; gridRow <= y1; ++gridRow) {
        const std::size_t rowStart = static_cast<std::size_t>(gridRow) * columns;
        // Cells x0..x1 of this grid row are one run of places. A test may read past its end: what
        // it finds there is a real fighter (or a spare place that overlaps nothing), and a real
        // contact lies in the nine cells anyway, so no mask is needed.
        std::size_t k = _cellStart[rowStart + x0];
        const std::size_t end = _cellStart[rowStart + x1 + 1];
        do {
            // The same sums as the all-pairs test, so a touch reads the same in both.
            const FloatLanes dx = px - LoadLanes<FloatLanes>(&_x[k]);
            const FloatLanes dy = py - LoadLanes<FloatLanes>(&_y[k]);
            const FloatLanes reach = radius + LoadLanes<FloatLanes>(&_radius[k]);
            const IntLanes contact =
                (dx * dx + dy * dy < reach * reach) & ~(LoadLanes<IntLanes>(&_owner[k]) == owner);
            const auto key = reinterpret_cast<FloatLanes>(
                reinterpret_cast<IntLanes>(LoadLanes<FloatLanes>(&_key[k])) & contact);
            best = best > key ? best : key;
            k += Lanes;
        } while (k < end);
    }
    const float first = std::max(std::max(best[0], best[1]), std::max(best[2], best[3]));
    return first > 0.0f ? RowOfKey(first) : NoContact;
}

void FighterCollisionKernels::WithGrid(const FighterCollisionGrid& grid, const CollisionInput& in,
                                       const CollisionOutput& out, std::size_t begin, std::size_t end) {
    // In the grid's cell order: neighbours search neighbouring cells, which stay in cache.
    for (std::size_t entry = begin; entry < end; ++entry) {
        Write(in, out, grid.RowAt(entry), grid.FirstContactOfEntry(entry));
    }
}

}  // namespace brevok::Gameplays
