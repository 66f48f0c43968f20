#include "battle/collisions/FighterCollisionGrid.h"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <cstring>
#include <limits>

#include "battle/collisions/FighterCollisionKernels.h"
#include "platform/jobs/ParallelFor.h"
#include "platform/jobs/WorkerSettings.h"

namespace brevok::Gameplays {

namespace {

// What rows [begin, end) span.
template <class Bounds>
Bounds BoundsOf(const CollisionInput& in, std::size_t begin, std::size_t end) {
    Bounds bounds{in.Positions[begin], in.Positions[begin], 0.0f};
    for (std::size_t i = begin; i < end; ++i) {
        bounds.Low.x = std::min(bounds.Low.x, in.Positions[i].x);
        bounds.Low.y = std::min(bounds.Low.y, in.Positions[i].y);
        bounds.High.x = std::max(bounds.High.x, in.Positions[i].x);
        bounds.High.y = std::max(bounds.High.y, in.Positions[i].y);
        bounds.LargestRadius = std::max(bounds.LargestRadius, in.Radii[i]);
    }
    return bounds;
}

}  // namespace

void FighterCollisionGrid::Build(const CollisionInput& in) {
    const std::size_t count = in.Positions.size();
    // Rows and places are kept in 32 bits.
    assert(count < 0x7fffffffu && "FighterCollisionGrid->Build: too many fighters");
    Place(count > 0 ? BoundsOf<Bounds>(in, 0, count) : Bounds{{0.0f, 0.0f}, {0.0f, 0.0f}, 0.0f}, count);

    const auto workers = static_cast<std::size_t>(std::max(platform::CurrentWorkerSettings().threads, 1));
    const std::size_t wanted = _fightersPerBand == 0 ? workers : count / _fightersPerBand;
    const std::size_t goal = std::clamp<std::size_t>(wanted, 1, std::min(workers, static_cast<std::size_t>(_rows)));
    _bandRows = static_cast<std::int32_t>((static_cast<std::size_t>(_rows) + goal - 1) / goal);
    const std::size_t bands = (static_cast<std::size_t>(_rows) + static_cast<std::size_t>(_bandRows) - 1) /
                              static_cast<std::size_t>(_bandRows);
    // Bands are never dropped, so their picks keep their room for later steps.
    if (_bands.size() < bands) {
        _bands.resize(bands);
    }
    _bandCapacity = count + Lanes;
    _order.resize(bands * _bandCapacity);
    _cellStart.resize(static_cast<std::size_t>(_rows) * (static_cast<std::size_t>(_columns) + 1));
    platform::ParallelFor(bands, 1, [this, &in](std::size_t band, std::size_t) { BuildBand(in, band); });
}

void FighterCollisionGrid::Place(const Bounds& all, std::size_t count) {
    const glm::vec2 extent = all.High - all.Low;
    // A contact is closer than twice the largest radius; the cell may grow to keep the grid at most
    // a few cells per fighter on sparse maps: more cells split crowds finer, but every build clears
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
}

void FighterCollisionGrid::BuildBand(const CollisionInput& in, std::size_t bandIndex) {
    const std::size_t count = in.Positions.size();
    const std::int32_t firstRow = static_cast<std::int32_t>(bandIndex) * _bandRows;
    const std::int32_t endRow = std::min(_rows, firstRow + _bandRows);
    const auto stride = static_cast<std::size_t>(_columns) + 1;
    std::uint32_t* starts = &_cellStart[static_cast<std::size_t>(firstRow) * stride];
    const std::size_t cells = static_cast<std::size_t>(endRow - firstRow) * stride;
    std::fill(starts, starts + cells, 0u);

    // The band's fighters in row order: every fighter is looked at, and kept without a branch, as
    // in a crowd which fighters fall in the band follows no pattern.
    Band& band = _bands[bandIndex];
    band.Rows.resize(count);
    band.Cells.resize(count);
    std::uint32_t* rows = band.Rows.data();
    const glm::vec2* positions = in.Positions.data();
    const float originY = _origin.y;
    const float inverseCell = _inverseCell;
    const std::int32_t lastRow = _rows - 1;
    std::size_t picked = 0;
    std::size_t i = 0;
    // Four at a time: the same arithmetic as CellY, so each fighter falls in the band its search
    // will look in.
    using FloatQuad = float __attribute__((vector_size(16)));
    using IntQuad = std::int32_t __attribute__((vector_size(16)));
    const IntQuad first = IntQuad{} + firstRow;
    const IntQuad end = IntQuad{} + endRow;
    const IntQuad zero = IntQuad{};
    const IntQuad last = IntQuad{} + lastRow;
    for (; i + 4 <= count; i += 4) {
        const FloatQuad ys{positions[i].y, positions[i + 1].y, positions[i + 2].y, positions[i + 3].y};
        IntQuad y = __builtin_convertvector((ys - originY) * inverseCell, IntQuad);
        y = y < zero ? zero : y;
        y = y > last ? last : y;
        const IntQuad inBand = (y >= first) & (y < end);
        for (std::size_t lane = 0; lane < 4; ++lane) {
            rows[picked] = static_cast<std::uint32_t>(i + lane);
            picked += static_cast<std::size_t>(inBand[lane] & 1);
        }
    }
    for (; i < count; ++i) {
        const std::int32_t y = CellY(positions[i].y);
        rows[picked] = static_cast<std::uint32_t>(i);
        picked += static_cast<std::size_t>(y >= firstRow && y < endRow);
    }
    std::uint32_t* cellsOf = band.Cells.data();
    for (std::size_t k = 0; k < picked; ++k) {
        const glm::vec2 position = positions[rows[k]];
        // The clamp only matters for a position that is not a number, which overlaps nothing.
        const std::int32_t y = std::clamp(CellY(position.y), firstRow, endRow - 1);
        const std::size_t cell = static_cast<std::size_t>(y - firstRow) * stride +
                                 static_cast<std::size_t>(CellX(position.x));
        cellsOf[k] = static_cast<std::uint32_t>(cell);
        ++starts[cell];
    }
    // Each cell's end, and each grid row's end after its last cell; then the rows placed from the
    // back, last row first, so every cell ends up at its start with its rows in increasing order.
    const std::size_t base = bandIndex * _bandCapacity;
    auto placed = static_cast<std::uint32_t>(base);
    for (std::size_t rowStart = 0; rowStart < cells; rowStart += stride) {
        for (std::size_t x = 0; x + 1 < stride; ++x) {
            placed += starts[rowStart + x];
            starts[rowStart + x] = placed;
        }
        starts[rowStart + stride - 1] = placed;
    }
    for (std::size_t k = picked; k-- > 0;) {
        _order[--starts[cellsOf[k]]] = rows[k];
    }
    // The spare places after the band's list name a real fighter: found there, it can only be a
    // true contact, which its own cell holds anyway.
    std::fill_n(_order.begin() + static_cast<std::ptrdiff_t>(base + picked), Lanes, 0u);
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

template <class V>
V LoadLanes(const void* from) {
    V lanes;
    std::memcpy(&lanes, from, sizeof(lanes));
    return lanes;
}

}  // namespace

std::size_t FighterCollisionGrid::FirstContactOfRow(const CollisionInput& in, std::size_t row) const {
    static_assert(sizeof(IntLanes) == Lanes * sizeof(std::uint32_t));
    const glm::vec2* positions = in.Positions.data();
    const float* radii = in.Radii.data();
    const app::PlayerType* owners = in.Owners.data();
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
        std::size_t k = _cellStart[rowStart + x0];
        const std::size_t end = _cellStart[rowStart + x1 + 1];
        do {
            const std::uint32_t* at = &_order[k];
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
    return first != NoRow ? static_cast<std::size_t>(first) : NoContact;
}

void FighterCollisionKernels::WithGrid(const FighterCollisionGrid& grid, const CollisionInput& in,
                                       const CollisionOutput& out, std::size_t begin, std::size_t end) {
    for (std::size_t row = begin; row < end; ++row) {
        Write(in, out, row, grid.FirstContactOfRow(in, row));
    }
}

}  // namespace brevok::Gameplays
