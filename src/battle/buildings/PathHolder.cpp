/*
 * Computes lanes between buildings and finds them again by target. GeneratePathCache runs
 * BuildLane for each building but the source, then sorts an index over the result, and GetPath
 * searches that index. Pointers from GetPath aim into _cachedWays, so they go bad at the next
 * generation or clear.
 */
#include "battle/buildings/PathHolder.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <stdexcept>

#include <glm/geometric.hpp>

#include "battle/buildings/Building.h"

namespace brevok::Gameplays {

namespace {

glm::vec2 Direction(glm::vec2 from, glm::vec2 to) {
    glm::vec2 delta = to - from;
    float squared = glm::dot(delta, delta);
    // Coinciding points give a zero direction instead of a division by zero, and the negated test
    // catches NaN too.
    if (!(squared > std::numeric_limits<float>::min())) {
        return {0.0f, 0.0f};
    }
    return delta / std::sqrt(squared);
}

glm::vec2 Rotate(glm::vec2 v, float degrees) {
    float radians = degrees * 0.017453292f;
    float c = std::cos(radians);
    float s = std::sin(radians);
    return {v.x * c - v.y * s, v.x * s + v.y * c};
}

// The two points of a node lie left and right of the travel direction, in that order: q (0, 0),
// towards (0, 1) and halfWidth 2 give side (1, 0), so (-2, 0) and (2, 0).
PathNode CrossNode(glm::vec2 q, glm::vec2 towards, float halfWidth) {
    glm::vec2 side = Rotate(Direction(q, towards), -90.0f);
    return {q - side * halfWidth, q + side * halfWidth};
}

}  // namespace

PathHolder::PathHolder(const LaneOffsets& offsets, float scale)
    : _offsets(offsets),
      _startLossyScale(scale),
      _averagePathWith(scale * (offsets.SecondPointSideOffset + offsets.ThirdPointSideOffset) * 0.5f) {}

// With scale 0.5 and forward offsets of 2, a lane from (0, 0) to (0, 10) has its middle nodes at
// (0, 1) and (0, 9). The end nodes have no width.
Way::Nodes PathHolder::BuildLane(glm::vec2 p, glm::vec2 t, const LaneOffsets& offsets, float scale) {
    glm::vec2 d = Direction(p, t);
    glm::vec2 a = p + d * (scale * offsets.SecondPointForwardOffset);
    glm::vec2 b = t - d * (scale * offsets.ThirdPointForwardOffset);
    return {PathNode{p, p}, CrossNode(a, b, scale * offsets.SecondPointSideOffset),
            CrossNode(b, t, scale * offsets.ThirdPointSideOffset), PathNode{t, t}};
}

void PathHolder::GeneratePathCache(const Building& building, std::span<Building* const> buildings) {
    _cachedWays.clear();
    _cachedWays.reserve(buildings.size());
    for (const Building* other : buildings) {
        Way way{other, std::nullopt};
        // The source keeps an entry without a path, so GetPath answers null for it rather than
        // throwing.
        if (other != &building) {
            way.Path = BuildLane(building.Position2D(), other->Position2D(), _offsets, _startLossyScale);
        }
        _cachedWays.push_back(way);
    }
    _byTarget.resize(_cachedWays.size());
    for (std::size_t i = 0; i < _byTarget.size(); ++i) {
        _byTarget[i] = static_cast<std::uint32_t>(i);
    }
    // std::less orders unrelated pointers totally, which the built-in < does not promise; the
    // search in GetPath must use the same order.
    std::sort(_byTarget.begin(), _byTarget.end(), [this](std::uint32_t a, std::uint32_t b) {
        return std::less<const Building*>()(_cachedWays[a].Target, _cachedWays[b].Target);
    });
}

void PathHolder::ClearAllCache() {
    // clear() would keep the capacity, which CacheBytes counts; swapping with an empty vector
    // releases it.
    std::vector<Way>().swap(_cachedWays);
    std::vector<std::uint32_t>().swap(_byTarget);
}

const Way::Nodes* PathHolder::GetPath(const Building& target) const {
    const auto it = std::lower_bound(
        _byTarget.begin(), _byTarget.end(), &target, [this](std::uint32_t index, const Building* wanted) {
            return std::less<const Building*>()(_cachedWays[index].Target, wanted);
        });
    if (it == _byTarget.end() || _cachedWays[*it].Target != &target) {
        throw std::out_of_range("PathHolder->GetPath: no lane to that building");
    }
    const Way& way = _cachedWays[*it];
    return way.Path ? &*way.Path : nullptr;
}

std::size_t PathHolder::CacheBytes() const {
    return _cachedWays.capacity() * sizeof(Way) + _byTarget.capacity() * sizeof(std::uint32_t);
}

}  // namespace brevok::Gameplays
