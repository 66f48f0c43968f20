#include "battle/collisions/FighterCollisionGrid.h"

#include <algorithm>
#include <cmath>

#include "battle/collisions/FighterCollisionKernels.h"

namespace brevok::Gameplays {

void FighterCollisionGrid::Build(const CollisionInput& in) {
    const std::span<const glm::vec2> positions = in.Positions;
    const std::size_t count = positions.size();
    glm::vec2 low{0.0f, 0.0f};
    glm::vec2 high{0.0f, 0.0f};
    float largestRadius = 0.0f;
    if (count > 0) {
        low = positions[0];
        high = positions[0];
    }
    for (std::size_t i = 0; i < count; ++i) {
        low.x = std::min(low.x, positions[i].x);
        low.y = std::min(low.y, positions[i].y);
        high.x = std::max(high.x, positions[i].x);
        high.y = std::max(high.y, positions[i].y);
        largestRadius = std::max(largestRadius, in.Radii[i]);
    }
    const glm::vec2 extent = high - low;
    // A contact is closer than twice the largest radius; the cell may grow to keep the grid at most
    // a few cells per fighter on sparse maps.
    float cell = std::max(2.0f * largestRadius * 1.001f, 1.0e-3f);
    const float maxCells = 4.0f * static_cast<float>(std::max<std::size_t>(count, 1)) + 16.0f;
    while ((extent.x / cell + 1.0f) * (extent.y / cell + 1.0f) > maxCells) {
        cell *= 1.5f;
    }
    _origin = low;
    _inverseCell = 1.0f / cell;
    _columns = static_cast<std::int32_t>(extent.x * _inverseCell) + 1;
    _rows = static_cast<std::int32_t>(extent.y * _inverseCell) + 1;
    const std::size_t cells = static_cast<std::size_t>(_columns) * static_cast<std::size_t>(_rows);

    _cellOf.resize(count);
    _cellStart.assign(cells + 1, 0);
    _entries.resize(count);
    const auto columns = static_cast<std::uint32_t>(_columns);
    for (std::size_t i = 0; i < count; ++i) {
        const std::int32_t x = CellX(positions[i].x);
        const std::int32_t y = CellY(positions[i].y);
        const std::uint32_t c = static_cast<std::uint32_t>(y) * columns + static_cast<std::uint32_t>(x);
        _cellOf[i] = {c, x, y};
        ++_cellStart[c];
    }
    // Each cell's end, then rows placed from the back, last row first: every cell ends up at its
    // start with its rows in increasing order.
    std::uint32_t running = 0;
    for (std::size_t c = 0; c < cells; ++c) {
        running += _cellStart[c];
        _cellStart[c] = running;
    }
    _cellStart[cells] = static_cast<std::uint32_t>(count);
    for (std::size_t i = count; i-- > 0;) {
        const std::uint32_t slot = --_cellStart[_cellOf[i].Index];
        _entries[slot] = {positions[i], in.Radii[i], static_cast<std::uint32_t>(i), in.Owners[i]};
    }
}

std::int32_t FighterCollisionGrid::CellX(float x) const {
    return std::clamp(static_cast<std::int32_t>((x - _origin.x) * _inverseCell), 0, _columns - 1);
}

std::int32_t FighterCollisionGrid::CellY(float y) const {
    return std::clamp(static_cast<std::int32_t>((y - _origin.y) * _inverseCell), 0, _rows - 1);
}

std::size_t FighterCollisionGrid::FirstContact(const CollisionInput& in, std::size_t row) const {
    return Search(in.Positions[row], in.Radii[row], in.Owners[row], _cellOf[row]);
}

std::size_t FighterCollisionGrid::FirstContactOfEntry(std::size_t entry) const {
    const Entry& self = _entries[entry];
    return Search(self.Position, self.Radius, self.Owner, _cellOf[self.Row]);
}

std::size_t FighterCollisionGrid::Search(glm::vec2 position, float radius, app::PlayerType owner,
                                         const Cell& cell) const {
    const auto columns = static_cast<std::uint32_t>(_columns);
    const std::int32_t x0 = std::max(cell.X - 1, 0);
    const std::int32_t x1 = std::min(cell.X + 1, _columns - 1);
    const std::int32_t y0 = std::max(cell.Y - 1, 0);
    const std::int32_t y1 = std::min(cell.Y + 1, _rows - 1);
    const Entry* entries = _entries.data();
    // Rows are compared as 32 bits; NoContact stays above every row.
    std::uint32_t best = UINT32_MAX;
    for (std::int32_t y = y0; y <= y1; ++y) {
        const std::size_t rowStart = static_cast<std::size_t>(y) * columns;
        // Cells x0..x1 of this grid row are one run of entries.
        const std::uint32_t end = _cellStart[rowStart + static_cast<std::size_t>(x1) + 1];
        for (std::uint32_t k = _cellStart[rowStart + static_cast<std::size_t>(x0)]; k < end; ++k) {
            const Entry& other = entries[k];
            // The same sums as the all-pairs test, so a touch reads the same in both. No branch:
            // owners and contacts are too mixed for a prediction to pay.
            const glm::vec2 d = position - other.Position;
            const float reach = radius + other.Radius;
            const bool contact = (other.Owner != owner) & (d.x * d.x + d.y * d.y < reach * reach);
            const std::uint32_t candidate = contact ? other.Row : UINT32_MAX;
            best = candidate < best ? candidate : best;
        }
    }
    return best == UINT32_MAX ? NoContact : static_cast<std::size_t>(best);
}

void FighterCollisionKernels::WithGrid(const FighterCollisionGrid& grid, const CollisionInput& in,
                                       const CollisionOutput& out, std::size_t begin, std::size_t end) {
    // In the grid's cell order: neighbours search neighbouring cells, which stay in cache.
    for (std::size_t entry = begin; entry < end; ++entry) {
        Write(in, out, grid.RowAt(entry), grid.FirstContactOfEntry(entry));
    }
}

}  // namespace brevok::Gameplays
