/*
 * Builds a table of cumulative chord lengths along a Catmull-Rom curve and uses it to turn a
 * fraction of the length into a point. The table must come from the same points and resolution
 * that are later passed for sampling, because an entry's index is what gives its position on the
 * curve.
 */
#include "platform/tween/detail/CatmullRom.h"

#include <algorithm>

#include <glm/geometric.hpp>

namespace platform::detail {
namespace {

// Uniform Catmull-Rom on segment i at u in [0, 1]; the ends get mirrored control points.
glm::vec4 PointOnSegment(const std::vector<glm::vec4>& points, int i, float u) {
    const int last = static_cast<int>(points.size()) - 1;
    const glm::vec4& p1 = points[i];
    const glm::vec4& p2 = points[i + 1];
    // A missing neighbour is mirrored through the end point. With only the points 0 and 10, p0 is
    // -10 and p3 is 20, which gives a straight line: u = 0.5 yields 5.
    const glm::vec4 p0 = i > 0 ? points[i - 1] : p1 * 2.0f - p2;
    const glm::vec4 p3 = i + 2 <= last ? points[i + 2] : p2 * 2.0f - p1;
    const float u2 = u * u;
    const float u3 = u2 * u;
    return 0.5f * ((2.0f * p1) + (p2 - p0) * u + (2.0f * p0 - 5.0f * p1 + 4.0f * p2 - p3) * u2 +
                   (3.0f * p1 - p0 - 3.0f * p2 + p3) * u3);
}

}  // namespace

void BuildPathLengths(const std::vector<glm::vec4>& points, int resolution, std::vector<float>& lengths) {
    lengths.clear();
    if (points.size() < 2) {
        return;
    }
    resolution = std::max(1, resolution);
    const int segments = static_cast<int>(points.size()) - 1;
    lengths.push_back(0.0f);
    glm::vec4 previous = points.front();
    float total = 0.0f;
    for (int i = 0; i < segments; ++i) {
        for (int j = 1; j <= resolution; ++j) {
            glm::vec4 point =
                PointOnSegment(points, i, static_cast<float>(j) / static_cast<float>(resolution));
            total += glm::length(point - previous);
            lengths.push_back(total);
            previous = point;
        }
    }
}

glm::vec4 SamplePath(const std::vector<glm::vec4>& points, const std::vector<float>& lengths, int resolution,
                     float t) {
    if (points.empty()) {
        return glm::vec4(0.0f);
    }
    if (points.size() < 2 || lengths.size() < 2) {
        return points.front();
    }
    resolution = std::max(1, resolution);
    const int segments = static_cast<int>(points.size()) - 1;
    t = std::clamp(t, 0.0f, 1.0f);
    // Returns the last waypoint itself, so the path ends there without rounding error.
    if (t >= 1.0f) {
        return points.back();
    }
    const float total = lengths.back();
    float sample = 0.0f;
    if (total > 0.0f) {
        const float distance = t * total;
        // The last table entry at or below distance.
        auto above = std::upper_bound(lengths.begin(), lengths.end(), distance);
        // Example with one segment, resolution 2 and lengths 0, 4, 10: t = 0.7 gives distance 7,
        // so k = 1, f = 0.5 and sample = 1.5 / 2 = 0.75.
        int k = static_cast<int>(above - lengths.begin()) - 1;
        k = std::clamp(k, 0, static_cast<int>(lengths.size()) - 2);
        float span = lengths[k + 1] - lengths[k];
        float f = span > 0.0f ? (distance - lengths[k]) / span : 0.0f;
        sample = (static_cast<float>(k) + f) / static_cast<float>(resolution);
    } else {
        // A table of zero length has nothing to measure by, so t is spread evenly over the
        // segments.
        sample = t * static_cast<float>(segments);
    }
    // Rounding can bring sample up to segments; the cap keeps i + 1 inside points.
    int segment = std::min(static_cast<int>(sample), segments - 1);
    return PointOnSegment(points, segment, sample - static_cast<float>(segment));
}

}  // namespace platform::detail
