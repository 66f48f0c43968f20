// A building's lanes to every other building of its stage, computed once when the stage is set up:
// four nodes each, leaving the source straight toward the target and bending in by the template's
// offsets scaled with the building's size. Each lane is stored once, in list order, with a sorted
// index by target beside it (4 bytes a lane), so a lookup is a binary search. Main thread only.
#pragma once

#include <cstddef>
#include <cstdint>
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
    // One way from building to each of buildings, in list order, in place of the ways before; the
    // building itself gets no path.
    void GeneratePathCache(const Building& building, std::span<Building* const> buildings);
    // Drops the ways and gives their memory back; lookups fail until the next generation.
    void ClearAllCache();
    // The lane to target; null for the building itself. Throws std::out_of_range for a building
    // that is not of the last generated list.
    [[nodiscard]] const Way::Nodes* GetPath(const Building& target) const;
    [[nodiscard]] const std::vector<Way>& CachedWays() const { return _cachedWays; }
    // The heap bytes the ways and their index hold.
    [[nodiscard]] std::size_t CacheBytes() const;

    // The four nodes from p to t for offsets and scale.
    [[nodiscard]] static Way::Nodes BuildLane(glm::vec2 p, glm::vec2 t, const LaneOffsets& offsets,
                                              float scale);

private:
    LaneOffsets _offsets;
    float _startLossyScale = 1.0f;
    float _averagePathWith = 0.0f;
    std::vector<Way> _cachedWays;
    // Positions in _cachedWays ordered by target address.
    std::vector<std::uint32_t> _byTarget;
};

}  // namespace brevok::Gameplays
