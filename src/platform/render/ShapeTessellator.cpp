/*
 * Builds shapes out of two routines: FillConvex for filled outlines and Stroke for bands along a
 * path. Circles and rounded rectangles write their outline to a scratch list and hand it to
 * FillConvex, while a ring is a closed stroke. FillConvex and Stroke clean their input into
 * scratch lists of their own, so a caller's list must not be the one they fill. Indices are
 * positions in the whole vertex list, so shapes can follow one another in a batch.
 */
#include "platform/render/ShapeTessellator.h"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>

namespace platform::detail {
namespace {

// Edges fade from half a pixel inside the true outline to half a pixel outside it.
constexpr float Fringe = 0.5f;  // half the anti-aliased band, in pixels
// A joint is lengthened to at most four times the normal offset, so sharp corners do not grow long
// spikes.
constexpr float MiterLimit = 4.0f;
constexpr float TwoPi = 6.28318530718f;

// Turns (1, 0) into (0, 1), which points down on the screen.
glm::vec2 Perpendicular(glm::vec2 v) {
    return {-v.y, v.x};
}

// Unit vector, or zero for a degenerate one.
glm::vec2 SafeNormalize(glm::vec2 v) {
    float length = glm::length(v);
    return length > 1e-6f ? v / length : glm::vec2(0.0f);
}

// The offset direction at a joint between two unit directions, lengthened so
// the band keeps its width around the corner, up to the miter limit.
glm::vec2 JointNormal(glm::vec2 dirIn, glm::vec2 dirOut) {
    glm::vec2 nIn = Perpendicular(dirIn);
    glm::vec2 nOut = Perpendicular(dirOut);
    glm::vec2 n = SafeNormalize(nIn + nOut);
    // The normals cancel out when a path doubles straight back, so the incoming one is used.
    if (n == glm::vec2(0.0f)) {
        return nIn;
    }
    // In a right-angled turn the cosine is about 0.707, so the offset grows to about 1.41 and the
    // band keeps its width.
    float cosHalf = glm::dot(n, nIn);
    return n / std::max(cosHalf, 1.0f / MiterLimit);
}

}  // namespace

int ShapeTessellator::CircleSegments(float radius) {
    constexpr float Tolerance = 0.25f;
    // Also keeps a zero radius out of the division and the argument of acos within its range.
    if (radius <= Tolerance) {
        return 8;
    }
    // The largest angle whose straight edge strays no more than a quarter of a pixel from the arc.
    // A radius of 10 gives about 0.448 radians, hence 15 segments.
    float step = 2.0f * std::acos(1.0f - Tolerance / radius);
    return std::clamp(static_cast<int>(std::ceil(TwoPi / step)), 8, 256);
}

int ShapeTessellator::AddVertex(glm::vec2 position, Color color, glm::vec2 uv) {
    SDL_Vertex vertex;
    vertex.position = {position.x, position.y};
    vertex.color = {color.r, color.g, color.b, color.a};
    vertex.tex_coord = {uv.x, uv.y};
    _vertices.push_back(vertex);
    return static_cast<int>(_vertices.size() - 1);
}

void ShapeTessellator::AddTriangle(int a, int b, int c) {
    _indices.push_back(a);
    _indices.push_back(b);
    _indices.push_back(c);
}

// Each corner becomes an inner vertex in full colour and an outer transparent one. A triangle fan
// fills the inside and a strip of quads between the two rings makes the soft edge.
void ShapeTessellator::FillConvex(std::span<const glm::vec2> points, Color color) {
    // Repeated points (where two arcs meet) have no edge direction: drop them.
    std::vector<glm::vec2>& outline = _convex;
    outline.clear();
    for (glm::vec2 point : points) {
        if (outline.empty() || glm::length(point - outline.back()) > 1e-3f) {
            outline.push_back(point);
        }
    }
    // The closing edge is implied, so a last point equal to the first would add an edge without
    // length.
    while (outline.size() > 1 && glm::length(outline.front() - outline.back()) <= 1e-3f) {
        outline.pop_back();
    }
    const int count = static_cast<int>(outline.size());
    if (count < 3 || color.a == 0) {
        return;
    }
    // Sums to twice the signed area, of which only the sign matters. The square (0,0), (1,0),
    // (1,1), (0,1) gives 2; its first edge has the normal (0, 1), pointing inward, so the normals
    // are flipped.
    float area = 0.0f;
    for (int i = 0; i < count; ++i) {
        glm::vec2 a = outline[i];
        glm::vec2 b = outline[(i + 1) % count];
        area += a.x * b.y - b.x * a.y;
    }
    // Perpendicular() turns left; flip so the normals point out for either winding.
    const float outward = area > 0.0f ? -1.0f : 1.0f;
    _normals.clear();
    for (int i = 0; i < count; ++i) {
        glm::vec2 dirIn = SafeNormalize(outline[i] - outline[(i + count - 1) % count]);
        glm::vec2 dirOut = SafeNormalize(outline[(i + 1) % count] - outline[i]);
        _normals.push_back(JointNormal(dirIn, dirOut) * outward);
    }
    const Color clear = color.Faded(0.0f);
    const int base = static_cast<int>(_vertices.size());
    for (int i = 0; i < count; ++i) {
        // Inner vertices sit at even offsets from base and outer ones at odd offsets; the index
        // sums below depend on it.
        AddVertex(outline[i] - _normals[i] * Fringe, color);
        AddVertex(outline[i] + _normals[i] * Fringe, clear);
    }
    // A fan from the first corner covers the shape only because it is convex. Four corners give
    // two triangles.
    for (int i = 1; i + 1 < count; ++i) {
        AddTriangle(base, base + 2 * i, base + 2 * (i + 1));
    }
    for (int i = 0; i < count; ++i) {
        int inner = base + 2 * i;
        int nextInner = base + 2 * ((i + 1) % count);
        AddTriangle(inner, inner + 1, nextInner + 1);
        AddTriangle(inner, nextInner + 1, nextInner);
    }
}

// Replaces the contents of _outline. The first point is not repeated at the end, since both users
// close the shape themselves.
void ShapeTessellator::CircleOutline(glm::vec2 center, float radius) {
    const int segments = CircleSegments(radius);
    _outline.clear();
    for (int i = 0; i < segments; ++i) {
        float angle = TwoPi * static_cast<float>(i) / static_cast<float>(segments);
        _outline.push_back(center + glm::vec2(std::cos(angle), std::sin(angle)) * radius);
    }
}

void ShapeTessellator::FillCircle(glm::vec2 center, float radius, Color color) {
    if (radius < Fringe) {
        // Too small for a solid core: a fringe-sized dot, as faint as it is small.
        color = color.Faded(radius / Fringe);
        // A radius of 0.2 is drawn as 0.5 with its colour faded by 0.4.
        radius = Fringe;
    }
    CircleOutline(center, radius);
    FillConvex(_outline, color);
}

// The radius runs along the middle of the band: radius 10 with thickness 4 covers 8 to 12.
void ShapeTessellator::Ring(glm::vec2 center, float radius, float thickness, Color color) {
    CircleOutline(center, radius);
    _ringPoints.clear();
    for (glm::vec2 point : _outline) {
        _ringPoints.push_back({point, thickness, color});
    }
    Stroke(_ringPoints, true, Colors::White);
}

void ShapeTessellator::FillRoundedRect(glm::vec2 min, glm::vec2 size, float cornerRadius, Color color) {
    // Two arcs cannot take more than the shorter side: a 100 by 20 rectangle has a radius of 10 at
    // most.
    cornerRadius = std::clamp(cornerRadius, 0.0f, std::min(size.x, size.y) * 0.5f);
    _outline.clear();
    if (cornerRadius < 0.5f) {
        _outline.push_back(min);
        _outline.push_back({min.x + size.x, min.y});
        _outline.push_back(min + size);
        _outline.push_back({min.x, min.y + size.y});
        FillConvex(_outline, color);
        return;
    }
    // A quarter of a full circle's segments, but at least two so a small corner still looks round.
    const int perCorner = std::max(2, CircleSegments(cornerRadius) / 4);
    const glm::vec2 centers[4] = {
        {min.x + size.x - cornerRadius, min.y + cornerRadius},
        {min.x + cornerRadius, min.y + cornerRadius},
        {min.x + cornerRadius, min.y + size.y - cornerRadius},
        {min.x + size.x - cornerRadius, min.y + size.y - cornerRadius},
    };
    // In SDL's y-down space angle 0 is right and -90 degrees is up.
    for (int corner = 0; corner < 4; ++corner) {
        // Corners run top-right, top-left, bottom-left, bottom-right, each arc starting at the
        // angle where the previous one ended. This must match the order of centers, or the outline
        // would cross itself.
        float start = -TwoPi * 0.25f * static_cast<float>(corner);
        for (int i = 0; i <= perCorner; ++i) {
            float angle = start - TwoPi * 0.25f * static_cast<float>(i) / static_cast<float>(perCorner);
            _outline.push_back(centers[corner] + glm::vec2(std::cos(angle), std::sin(angle)) * cornerRadius);
        }
    }
    FillConvex(_outline, color);
}

void ShapeTessellator::Stroke(std::span<const StrokePoint> points, bool closed, Color tint) {
    // Drop repeated points: a zero-length segment has no direction.
    std::vector<StrokePoint>& pts = _stroke;
    pts.clear();
    for (const StrokePoint& point : points) {
        if (pts.empty() || glm::length(point.position - pts.back().position) > 1e-3f) {
            pts.push_back(point);
        }
    }
    if (closed && pts.size() > 2 && glm::length(pts.front().position - pts.back().position) <= 1e-3f) {
        pts.pop_back();
    }
    const int count = static_cast<int>(pts.size());
    if (count < 2) {
        return;
    }
    // Closing two points would only draw the same segment again.
    closed = closed && count > 2;
    const int base = static_cast<int>(_vertices.size());
    for (int i = 0; i < count; ++i) {
        glm::vec2 position = pts[i].position;
        glm::vec2 dirIn;
        glm::vec2 dirOut;
        if (i > 0 || closed) {
            dirIn = SafeNormalize(position - pts[(i + count - 1) % count].position);
        }
        if (i + 1 < count || closed) {
            dirOut = SafeNormalize(pts[(i + 1) % count].position - position);
        }
        // An open end has one neighbour, so that segment's direction serves for both sides and the
        // line is cut square.
        if (i == 0 && !closed) {
            dirIn = dirOut;
        }
        if (i + 1 == count && !closed) {
            dirOut = dirIn;
        }
        glm::vec2 normal = JointNormal(dirIn, dirOut);
        Color color = pts[i].color.Tinted(tint);
        float halfWidth = pts[i].width * 0.5f;
        if (halfWidth < Fringe) {
            color = color.Faded(halfWidth / Fringe);
        }
        // A width of 4 is solid to 1.5 pixels from the middle and gone at 2.5. A width of 0.5 has
        // no solid core: it fades out over one pixel, at half strength.
        float core = std::max(halfWidth - Fringe, 0.0f);
        float edge = std::max(halfWidth, Fringe) + Fringe;
        Color clear = color.Faded(0.0f);
        // Four vertices per point, across the line from one side to the other; the triangles below
        // count on this order.
        AddVertex(position - normal * edge, clear);
        AddVertex(position - normal * core, color);
        AddVertex(position + normal * core, color);
        AddVertex(position + normal * edge, clear);
    }
    const int segments = closed ? count : count - 1;
    for (int i = 0; i < segments; ++i) {
        int a = base + 4 * i;
        int b = base + 4 * ((i + 1) % count);
        // Three bands join each pair of points: a fading edge, the solid core and the other fading
        // edge.
        for (int band = 0; band < 3; ++band) {
            AddTriangle(a + band, b + band, b + band + 1);
            AddTriangle(a + band, b + band + 1, a + band + 1);
        }
    }
}

// Gets no soft edge, as the corners must match the texture coordinates exactly. The two triangles
// share the diagonal from corner 0 to corner 2.
void ShapeTessellator::Quad(const glm::vec2 (&corners)[4], const glm::vec2 (&uvs)[4], Color color) {
    int base = AddVertex(corners[0], color, uvs[0]);
    AddVertex(corners[1], color, uvs[1]);
    AddVertex(corners[2], color, uvs[2]);
    AddVertex(corners[3], color, uvs[3]);
    AddTriangle(base, base + 1, base + 2);
    AddTriangle(base, base + 2, base + 3);
}

}  // namespace platform::detail
