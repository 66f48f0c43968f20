#include "battle/collisions/FighterCollisionGrid.h"

#include <algorithm>
#include <cmath>

#include <glm/common.hpp>

#include "battle/collisions/FighterCollisionKernels.h"

namespace brevok::Gameplays {

void FighterCollisionGrid::Build(std::span<const glm::vec2> positions, std::span<const float> radii) {
    const std::size_t count = positions.size();
    glm::vec2 low{0.0f, 0.0f};
    glm::vec2 high{0.0f, 0.0f};
    float largestRadius = 0.0f;
    for (std::size_t i = 0; i < count; ++i) {
        low = i == 0 ? positions[i] : glm::min(low, positions[i]);
        high = i == 0 ? positions[i] : glm::max(high, positions[i]);
        largestRadius = std::max(largestRadius, radii[i]);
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
    for (std::size_t i = 0; i < count; ++i) {
        const std::uint32_t c =
            static_cast<std::uint32_t>(CellY(positions[i].y)) * static_cast<std::uint32_t>(_columns) +
            static_cast<std::uint32_t>(CellX(positions[i].x));
        _cellOf[i] = c;
        ++_cellStart[c + 1];
    }
    for (std::size_t c = 0; c < cells; ++c) {
        _cellStart[c + 1] += _cellStart[c];
    }
    // Rows in increasing order within each cell: a counting sort keeps the input order.
    for (std::size_t i = 0; i < count; ++i) {
        _entries[_cellStart[_cellOf[i]]++] = static_cast<std::uint32_t>(i);
    }
    for (std::size_t c = cells; c > 0; --c) {
        _cellStart[c] = _cellStart[c - 1];
    }
    _cellStart[0] = 0;
}

std::int32_t FighterCollisionGrid::CellX(float x) const {
    return std::clamp(static_cast<std::int32_t>((x - _origin.x) * _inverseCell), 0, _columns - 1);
}

std::int32_t FighterCollisionGrid::CellY(float y) const {
    return std::clamp(static_cast<std::int32_t>((y - _origin.y) * _inverseCell), 0, _rows - 1);
}

void FighterCollisionKernels::WithGrid(const FighterCollisionGrid& grid, const CollisionInput& in,
                                       const CollisionOutput& out, std::size_t begin, std::size_t end) {
    for (std::size_t i = begin; i < end; ++i) {
        const app::PlayerType owner = in.Owners[i];
        const std::size_t first =
            grid.FirstContact(i, [&](std::size_t j) { return in.Owners[j] != owner && Overlaps(in, i, j); });
        Write(in, out, i, first);
    }
}

}  // namespace brevok::Gameplays
