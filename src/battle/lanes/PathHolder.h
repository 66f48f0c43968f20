// A building's lanes to every other building of its stage, computed once when the stage is set up:
// four nodes each, leaving the source straight toward the target and bending in by the template's
// offsets scaled with the building's size. Lookups in the battle are map reads. Main thread only.
#pragma once

#include <map>
#include <span>
#include <vector>

#include <glm/vec2.hpp>

#include "battle/lanes/LaneOffsets.h"
#include "battle/lanes/Way.h"

namespace brevok::Gameplays {

class PathHolder {
public:
    // scale is the building's world x scale when it was made.
    PathHolder(const LaneOffsets& offsets, float scale);
    PathHolder(const PathHolder&) = delete;
    PathHolder& operator=(const PathHolder&) = delete;

    // The average half width of the lanes, scaled.
    [[nodiscard]] float AveragePathWith() const { return _averagePathWith; }
    // One way from building to each of buildings, in list order; the building itself gets no path.
    void GeneratePathCache(const Building& building, std::span<Building* const> buildings);
    // Drops the cached ways; lookups keep working.
    void ClearAllCache() { _cachedWays.clear(); }
    // The lane to target; null for the building itself. Throws std::out_of_range for a building
    // that is not of the stage.
    [[nodiscard]] const Way::Nodes* GetPath(const Building& target) const;
    [[nodiscard]] const std::vector<Way>& CachedWays() const { return _cachedWays; }

    // The four nodes from p to t for offsets and scale.
    [[nodiscard]] static Way::Nodes BuildLane(glm::vec2 p, glm::vec2 t, const LaneOffsets& offsets,
                                              float scale);

private:
    LaneOffsets _offsets;
    float _startLossyScale = 1.0f;
    float _averagePathWith = 0.0f;
    std::vector<Way> _cachedWays;
    std::map<const Building*, std::optional<Way::Nodes>> _waysDictionary;
};

}  // namespace brevok::Gameplays
