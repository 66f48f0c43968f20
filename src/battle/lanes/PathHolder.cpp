/*
 * Computes four-node lanes from one building to others and keeps them twice: as a list in building
 * order and as a map by target. BuildLane does the geometry from plain points, and
 * GeneratePathCache applies it to each target. GetPath reads only the map, so the cache must be
 * generated before the first lookup.
 */
#include "battle/lanes/PathHolder.h"

#include <cmath>
#include <limits>
#include <stdexcept>

#include <glm/geometric.hpp>

#include "battle/buildings/Building.h"

namespace brevok::Gameplays {

namespace {

glm::vec2 Direction(glm::vec2 from, glm::vec2 to) {
    glm::vec2 delta = to - from;
    float squared = glm::dot(delta, delta);
    // The negated comparison also catches NaN. Coinciding points give a zero direction instead of
    // a division by zero.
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

PathNode CrossNode(glm::vec2 q, glm::vec2 towards, float halfWidth) {
    // With y up, -90 degrees turns to the right of travel: heading (1, 0) gives side (0, -1), so
    // half width 2 at (0, 0) puts Left at (0, 2) and Right at (0, -2).
    glm::vec2 side = Rotate(Direction(q, towards), -90.0f);
    return {q - side * halfWidth, q + side * halfWidth};
}

}  // namespace

PathHolder::PathHolder(const LaneOffsets& offsets, float scale)
    : _offsets(offsets),
      _startLossyScale(scale),
      _averagePathWith(scale * (offsets.SecondPointSideOffset + offsets.ThirdPointSideOffset) * 0.5f) {}

// From (0, 0) to (10, 0) with scale 2 and forward offsets 1 and 1.5, the inner nodes are centred
// on (2, 0) and (7, 0). The end nodes have no width.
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
        if (other != &building) {
            way.Path = BuildLane(building.Position2D(), other->Position2D(), _offsets, _startLossyScale);
        }
        _cachedWays.push_back(way);
    }
    for (const Way& way : _cachedWays) {
        _waysDictionary[way.Target] = way.Path;
    }
}

const Way::Nodes* PathHolder::GetPath(const Building& target) const {
    auto it = _waysDictionary.find(&target);
    if (it == _waysDictionary.end()) {
        throw std::out_of_range("PathHolder->GetPath: no lane to that building");
    }
    // Points into the map, so it outlives ClearAllCache, which empties only the list.
    return it->second ? &*it->second : nullptr;
}

}  // namespace brevok::Gameplays
