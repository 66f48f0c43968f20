#include "battle_rules/modifiers/StealthRevealGrid.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>

#include <glm/geometric.hpp>

namespace brevok::Gameplays::BattleModifiers {
namespace {

using FloatLanes = StealthRevealGrid::FloatLanes;
using IntLanes = std::int32_t __attribute__((vector_size(16)));

FloatLanes LoadLanes(const float* from) {
    FloatLanes lanes;
    std::memcpy(&lanes, from, sizeof(lanes));
    return lanes;
}

// Cells across a reveal distance: finer cells leave less empty ground around the reveal circle to
// look through.
constexpr std::int32_t CellsPerReveal = 2;

// Cells per fighter at most: a thin spread over a big map would otherwise clear many empty cells.
constexpr float CellsPerFighter = 2.0f;

}  // namespace

void StealthRevealGrid::Reserve(std::size_t fighters) {
    _cellOf.reserve(fighters);
    _xs.reserve(fighters + Lanes);
    _ys.reserve(fighters + Lanes);
    _reaches.reserve(fighters + Lanes);
    _unsorted.reserve(fighters);
    _cellStart.reserve(static_cast<std::size_t>(CellsPerFighter * static_cast<float>(fighters)) + 32);
}

std::int32_t StealthRevealGrid::CellOf(float at, float origin, float inverseCell, std::int32_t cells) {
    // Clamped before it is truncated; a value that is not a number lands in cell 0.
    float cell = (at - origin) * inverseCell;
    cell = cell > 0.0f ? cell : 0.0f;
    const auto last = static_cast<float>(cells - 1);
    cell = cell < last ? cell : last;
    return static_cast<std::int32_t>(cell);
}

void StealthRevealGrid::Build(std::span<const glm::vec2> positions, std::span<const float> radii,
                              std::span<const std::uint32_t> rows, float revealRadius,
                              float largestAskerRadius) {
    const std::size_t count = rows.size();
    _unsorted.clear();
    constexpr float Infinity = std::numeric_limits<float>::infinity();
    glm::vec2 low{Infinity, Infinity};
    glm::vec2 high{-Infinity, -Infinity};
    float longest = std::abs(largestAskerRadius);
    for (const std::uint32_t row : rows) {
        const Record record{positions[row], revealRadius + radii[row]};
        _unsorted.push_back(record);
        // Comparisons pass a coordinate that is not a number over.
        low = {record.Position.x < low.x ? record.Position.x : low.x,
               record.Position.y < low.y ? record.Position.y : low.y};
        high = {record.Position.x > high.x ? record.Position.x : high.x,
                record.Position.y > high.y ? record.Position.y : high.y};
        longest = std::max(longest, std::abs(record.Reach) + std::abs(largestAskerRadius));
    }
    if (!(low.x <= high.x && low.y <= high.y)) {
        low = high = {0.0f, 0.0f};
    }
    const glm::vec2 extent = high - low;
    // The margin covers the rounding of the cell arithmetic.
    const float reveal = longest * 1.001f;
    float cell = std::max(reveal / static_cast<float>(CellsPerReveal), 1.0e-3f);
    const float maxCells = CellsPerFighter * static_cast<float>(std::max<std::size_t>(count, 1)) + 16.0f;
    if (!std::isfinite(extent.x) || !std::isfinite(extent.y) || !std::isfinite(cell)) {
        // One cell holds everything: slow, but still right.
        _origin = low;
        _inverseCell = 0.0f;
        _columns = _rows = 1;
        _reachCells = 1;
    } else {
        while ((extent.x / cell + 1.0f) * (extent.y / cell + 1.0f) > maxCells) {
            cell *= 1.5f;
        }
        _origin = low;
        _inverseCell = 1.0f / cell;
        _columns = static_cast<std::int32_t>(extent.x * _inverseCell) + 1;
        _rows = static_cast<std::int32_t>(extent.y * _inverseCell) + 1;
        // Cells that grew on a big map leave fewer to look through.
        _reachCells = std::max<std::int32_t>(1, static_cast<std::int32_t>(std::ceil(reveal / cell)));
    }

    const std::size_t cells = CellsCount();
    _cellStart.assign(cells + 1, 0u);
    _cellOf.resize(count);
    for (std::size_t i = 0; i < count; ++i) {
        const glm::vec2 at = _unsorted[i].Position;
        const auto x = static_cast<std::uint32_t>(CellOf(at.x, _origin.x, _inverseCell, _columns));
        const auto y = static_cast<std::uint32_t>(CellOf(at.y, _origin.y, _inverseCell, _rows));
        _cellOf[i] = y * static_cast<std::uint32_t>(_columns) + x;
        ++_cellStart[_cellOf[i] + 1];
    }
    for (std::size_t c = 0; c < cells; ++c) {
        _cellStart[c + 1] += _cellStart[c];
    }
    constexpr float NotANumber = std::numeric_limits<float>::quiet_NaN();
    _xs.assign(count + Lanes, NotANumber);
    _ys.assign(count + Lanes, NotANumber);
    _reaches.assign(count + Lanes, 0.0f);
    // Each cell's next free place, counted up from its start and back down afterwards.
    for (std::size_t i = 0; i < count; ++i) {
        const std::uint32_t place = _cellStart[_cellOf[i]]++;
        _xs[place] = _unsorted[i].Position.x;
        _ys[place] = _unsorted[i].Position.y;
        _reaches[place] = _unsorted[i].Reach;
    }
    for (std::size_t c = cells; c > 0; --c) {
        _cellStart[c] = _cellStart[c - 1];
    }
    _cellStart[0] = 0;
}

bool StealthRevealGrid::AnyOfFour(std::size_t place, const FloatLanes& x, const FloatLanes& y,
                                  const FloatLanes& radius) const {
    // The same sums and products as a pair's test, four pairs at once.
    const FloatLanes dx = LoadLanes(&_xs[place]) - x;
    const FloatLanes dy = LoadLanes(&_ys[place]) - y;
    const FloatLanes reach = LoadLanes(&_reaches[place]) + radius;
    const IntLanes hit = dx * dx + dy * dy <= reach * reach;
    return (hit[0] | hit[1] | hit[2] | hit[3]) != 0;
}

bool StealthRevealGrid::AnyReveals(glm::vec2 position, float radius) const {
    if (_columns == 0 || _unsorted.empty()) {
        return false;
    }
    const std::int32_t cx = CellOf(position.x, _origin.x, _inverseCell, _columns);
    const std::int32_t cy = CellOf(position.y, _origin.y, _inverseCell, _rows);
    const std::int32_t x0 = std::max(cx - _reachCells, 0);
    const std::int32_t x1 = std::min(cx + _reachCells, _columns - 1);
    const FloatLanes px = FloatLanes{} + position.x;
    const FloatLanes py = FloatLanes{} + position.y;
    const FloatLanes pr = FloatLanes{} + radius;
    for (std::int32_t y = std::max(cy - _reachCells, 0); y <= std::min(cy + _reachCells, _rows - 1); ++y) {
        // The cells of a row are next to each other in the columns.
        const std::size_t row = static_cast<std::size_t>(y) * static_cast<std::size_t>(_columns);
        const std::size_t begin = _cellStart[row + static_cast<std::size_t>(x0)];
        const std::size_t end = _cellStart[row + static_cast<std::size_t>(x1) + 1];
        for (std::size_t i = begin; i < end; i += Lanes) {
            if (AnyOfFour(i, px, py, pr)) {
                return true;
            }
        }
    }
    return false;
}

}  // namespace brevok::Gameplays::BattleModifiers
