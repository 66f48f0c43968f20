/*
 * Answers overlap, containment and segment-cast questions for circles and polygons using cross
 * products, projections and squared distances. The polygon tests walk edges as pairs of index i
 * and its predecessor j, starting with the closing edge from the last point to the first. Overlap
 * tests combine edge checks with a containment check, since one shape can lie wholly inside
 * another without their outlines meeting. Both casts first check whether the start is already
 * inside, then look for the earliest hit along the segment, and write the contact only when they
 * return true.
 */
#include "platform/physics2d/detail/Geometry2D.h"

#include <algorithm>
#include <cmath>

#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>

namespace platform::detail {

namespace {

// Slack for points on an edge, so that touching shapes still count as overlapping.
constexpr float EdgeSlack = 1e-5f;

// The sign tells on which side of a the vector b lies; zero means they are parallel or one has no
// length.
float Cross(glm::vec2 a, glm::vec2 b) {
    return a.x * b.y - a.y * b.x;
}

float DistanceSquaredToSegment(glm::vec2 point, glm::vec2 a, glm::vec2 b) {
    glm::vec2 edge = b - a;
    float lengthSquared = glm::dot(edge, edge);
    // The projection is clamped to the segment's ends, and a zero-length edge counts as the point
    // a. For a (0,0), b (4,0) and point (6,1), t is 24/16, clamped to 1, so the squared distance
    // is 5.
    float t = lengthSquared > 0.0f ? std::clamp(glm::dot(point - a, edge) / lengthSquared, 0.0f, 1.0f) : 0.0f;
    glm::vec2 closest = a + edge * t;
    glm::vec2 d = point - closest;
    return glm::dot(d, d);
}

// Checks only the box spanned by a and b, so it is meaningful only for a point already known to
// lie on their line.
bool OnSegment(glm::vec2 a, glm::vec2 b, glm::vec2 point) {
    return point.x >= std::min(a.x, b.x) - EdgeSlack && point.x <= std::max(a.x, b.x) + EdgeSlack &&
           point.y >= std::min(a.y, b.y) - EdgeSlack && point.y <= std::max(a.y, b.y) + EdgeSlack;
}

int Side(float value) {
    if (value > EdgeSlack) {
        return 1;
    }
    return value < -EdgeSlack ? -1 : 0;
}

// Inclusive: segments that only touch intersect.
bool SegmentsIntersect(glm::vec2 a, glm::vec2 b, glm::vec2 c, glm::vec2 d) {
    int d1 = Side(Cross(b - a, c - a));
    int d2 = Side(Cross(b - a, d - a));
    int d3 = Side(Cross(d - c, a - c));
    int d4 = Side(Cross(d - c, b - c));
    // Opposite signs on both pairs mean each segment's ends lie on different sides of the other, a
    // proper crossing.
    if (d1 * d2 < 0 && d3 * d4 < 0) {
        return true;
    }
    // Covers touching ends and collinear overlap. Both segments' ends are tried because one
    // segment may lie wholly within the other.
    return (d1 == 0 && OnSegment(a, b, c)) || (d2 == 0 && OnSegment(a, b, d)) ||
           (d3 == 0 && OnSegment(c, d, a)) || (d4 == 0 && OnSegment(c, d, b));
}

// Gives the unit vector opposing the travel, or zero for a segment without length, which has no
// direction to oppose.
glm::vec2 Against(glm::vec2 from, glm::vec2 to) {
    glm::vec2 direction = to - from;
    float length = glm::length(direction);
    return length > 0.0f ? -direction / length : glm::vec2(0.0f);
}

}  // namespace

bool Geometry2D::Overlaps(const Aabb& a, const Aabb& b) {
    return a.min.x <= b.max.x && b.min.x <= a.max.x && a.min.y <= b.max.y && b.min.y <= a.max.y;
}

Aabb Geometry2D::BoundsOf(const Circle& circle) {
    glm::vec2 extent(circle.radius);
    return Aabb{circle.center - extent, circle.center + extent};
}

Aabb Geometry2D::BoundsOf(std::span<const glm::vec2> polygon) {
    // The polygon must have at least one point, because front() is undefined on an empty span.
    Aabb bounds{polygon.front(), polygon.front()};
    for (glm::vec2 point : polygon) {
        bounds.min = glm::min(bounds.min, point);
        bounds.max = glm::max(bounds.max, point);
    }
    return bounds;
}

bool Geometry2D::Contains(const Circle& circle, glm::vec2 point) {
    glm::vec2 d = point - circle.center;
    return glm::dot(d, d) <= circle.radius * circle.radius;
}

bool Geometry2D::Contains(std::span<const glm::vec2> polygon, glm::vec2 point) {
    bool inside = false;
    std::size_t count = polygon.size();
    for (std::size_t i = 0, j = count - 1; i < count; j = i++) {
        glm::vec2 a = polygon[i];
        glm::vec2 b = polygon[j];
        // Edges are tested first because the crossing count below can go either way for a point on
        // the outline.
        if (DistanceSquaredToSegment(point, a, b) <= EdgeSlack * EdgeSlack) {
            return true;
        }
        // Counts outline crossings to the right of the point; an odd count means inside. Comparing
        // one end strictly counts a shared vertex consistently, and it skips horizontal edges, so
        // the division never sees zero. For a square from 0 to 2 and point (1,1), only the right
        // side flips the result.
        if ((a.y > point.y) != (b.y > point.y) &&
            point.x < (b.x - a.x) * (point.y - a.y) / (b.y - a.y) + a.x) {
            inside = !inside;
        }
    }
    return inside;
}

bool Geometry2D::Overlaps(const Circle& a, const Circle& b) {
    glm::vec2 d = a.center - b.center;
    float reach = a.radius + b.radius;
    return glm::dot(d, d) <= reach * reach;
}

bool Geometry2D::Overlaps(const Circle& circle, std::span<const glm::vec2> polygon) {
    // A small circle deep inside the polygon may reach no edge, so the distance loop alone would
    // miss it.
    if (Contains(polygon, circle.center)) {
        return true;
    }
    float radiusSquared = circle.radius * circle.radius;
    std::size_t count = polygon.size();
    for (std::size_t i = 0, j = count - 1; i < count; j = i++) {
        if (DistanceSquaredToSegment(circle.center, polygon[j], polygon[i]) <= radiusSquared) {
            return true;
        }
    }
    return false;
}

bool Geometry2D::Overlaps(std::span<const glm::vec2> a, std::span<const glm::vec2> b) {
    for (std::size_t i = 0, j = a.size() - 1; i < a.size(); j = i++) {
        for (std::size_t k = 0, l = b.size() - 1; k < b.size(); l = k++) {
            if (SegmentsIntersect(a[j], a[i], b[l], b[k])) {
                return true;
            }
        }
    }
    // No edges cross: either one lies wholly inside the other or they are apart.
    return Contains(b, a.front()) || Contains(a, b.front());
}

bool Geometry2D::Cast(glm::vec2 from, glm::vec2 to, const Circle& circle, SegmentContact& contact) {
    if (Contains(circle, from)) {
        contact = SegmentContact{0.0f, Against(from, to)};
        return true;
    }
    glm::vec2 direction = to - from;
    glm::vec2 offset = from - circle.center;
    float a = glm::dot(direction, direction);
    if (a <= 0.0f) {
        return false;
    }
    float b = glm::dot(offset, direction);
    float c = glm::dot(offset, offset) - circle.radius * circle.radius;
    float discriminant = b * b - a * c;
    if (discriminant < 0.0f) {
        return false;
    }
    // The smaller root is the entry point; b is half the usual linear term, so the factors 2 and 4
    // drop out. From (-3,0) to (1,0) against a unit circle at the origin, a is 16, b is -12, c is
    // 8, giving t = (12 - 4) / 16 = 0.5 and normal (-1,0).
    float t = (-b - std::sqrt(discriminant)) / a;
    if (t < 0.0f || t > 1.0f) {
        return false;
    }
    glm::vec2 point = from + direction * t;
    glm::vec2 normal = point - circle.center;
    float length = glm::length(normal);
    contact = SegmentContact{t, length > 0.0f ? normal / length : Against(from, to)};
    return true;
}

bool Geometry2D::Cast(glm::vec2 from, glm::vec2 to, std::span<const glm::vec2> polygon,
                      SegmentContact& contact) {
    if (Contains(polygon, from)) {
        contact = SegmentContact{0.0f, Against(from, to)};
        return true;
    }
    glm::vec2 direction = to - from;
    bool hit = false;
    // Any accepted t is at most 1, so the first hit always replaces this.
    float best = 2.0f;
    glm::vec2 bestEdge(0.0f);
    for (std::size_t i = 0, j = polygon.size() - 1; i < polygon.size(); j = i++) {
        glm::vec2 a = polygon[j];
        glm::vec2 edge = polygon[i] - a;
        float denominator = Cross(direction, edge);
        if (denominator == 0.0f) {
            continue;  // parallel: the neighbouring edges catch a grazing segment
        }
        // Solves from + direction * t = a + edge * u; both must lie in 0..1 for the segment and
        // the edge to meet.
        float t = Cross(a - from, edge) / denominator;
        float u = Cross(a - from, direction) / denominator;
        if (t >= 0.0f && t <= 1.0f && u >= 0.0f && u <= 1.0f && t < best) {
            best = t;
            bestEdge = edge;
            hit = true;
        }
    }
    if (!hit) {
        return false;
    }
    glm::vec2 normal = glm::normalize(glm::vec2(bestEdge.y, -bestEdge.x));
    // Winding is unknown, so the perpendicular may point either way; it is turned to face the
    // incoming segment.
    if (glm::dot(normal, direction) > 0.0f) {
        normal = -normal;
    }
    contact = SegmentContact{best, normal};
    return true;
}

}  // namespace platform::detail
