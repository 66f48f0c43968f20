// Catmull-Rom paths for path tweens: the curve passes through every waypoint; a length table
// lets the tween move along it at even speed.
#pragma once

#include <vector>

#include <glm/vec4.hpp>

namespace platform::detail {

// Fills lengths with the cumulative length at resolution samples per segment (plus the start).
void BuildPathLengths(const std::vector<glm::vec4>& points, int resolution, std::vector<float>& lengths);

// The point at fraction t in [0, 1] of the path's length. Fewer than two points: the first (or 0).
[[nodiscard]] glm::vec4 SamplePath(const std::vector<glm::vec4>& points, const std::vector<float>& lengths,
                                   int resolution, float t);

}  // namespace platform::detail
