// Overlap and segment tests between the world-space forms of colliders: circles and simple
// polygons (boxes are four-point polygons). Polygons may be concave and wound either way.
// Touching counts as overlapping.
#pragma once

#include <span>

#include <glm/vec2.hpp>

namespace platform::detail {

struct Aabb {
    glm::vec2 min{0.0f, 0.0f};
    glm::vec2 max{0.0f, 0.0f};
};

struct Circle {
    glm::vec2 center{0.0f, 0.0f};
    float radius = 0.0f;
};

// Where a segment first meets a shape: fraction along it (0..1) and the surface normal there.
struct SegmentContact {
    float fraction = 0.0f;
    glm::vec2 normal{0.0f, 0.0f};
};

class Geometry2D {
public:
    [[nodiscard]] static bool Overlaps(const Aabb& a, const Aabb& b);
    [[nodiscard]] static Aabb BoundsOf(const Circle& circle);
    [[nodiscard]] static Aabb BoundsOf(std::span<const glm::vec2> polygon);

    [[nodiscard]] static bool Contains(const Circle& circle, glm::vec2 point);
    [[nodiscard]] static bool Contains(std::span<const glm::vec2> polygon, glm::vec2 point);

    [[nodiscard]] static bool Overlaps(const Circle& a, const Circle& b);
    [[nodiscard]] static bool Overlaps(const Circle& circle, std::span<const glm::vec2> polygon);
    [[nodiscard]] static bool Overlaps(std::span<const glm::vec2> a, std::span<const glm::vec2> b);

    // False when the segment misses; a start inside gives fraction 0 and the normal against the segment.
    [[nodiscard]] static bool Cast(glm::vec2 from, glm::vec2 to, const Circle& circle,
                                   SegmentContact& contact);
    [[nodiscard]] static bool Cast(glm::vec2 from, glm::vec2 to, std::span<const glm::vec2> polygon,
                                   SegmentContact& contact);
};

}  // namespace platform::detail
