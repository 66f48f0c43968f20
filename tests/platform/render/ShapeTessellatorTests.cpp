/*
 * Checks the triangle meshes that the tessellator writes for circles, convex shapes, strokes,
 * rings and rounded rectangles. The fixture owns the vertex and index vectors, the tessellator
 * fills them, and the tests read positions and alpha back from them. Alpha 255 marks the solid
 * part and alpha 0 the outer rim of the soft edge, so outline and fading can be judged without
 * drawing.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include <glm/geometric.hpp>

#include "platform/render/ShapeTessellator.h"

namespace platform::detail {
namespace {

class ShapeTessellatorTest : public ::testing::Test {
protected:
    // Every index in range and a whole number of triangles.
    void ExpectWellFormed() {
        // ASSERT macros return from this helper alone, so a calling test carries on after a
        // failure here.
        ASSERT_EQ(_indices.size() % 3, 0u);
        for (int index : _indices) {
            ASSERT_GE(index, 0);
            ASSERT_LT(index, static_cast<int>(_vertices.size()));
        }
    }

    // Stays 0 when no vertex is fully opaque, which fails a comparison with a positive radius.
    float FarthestOpaque(glm::vec2 center) const {
        float farthest = 0.0f;
        for (const SDL_Vertex& v : _vertices) {
            if (v.color.a == 255) {
                farthest = std::max(farthest, glm::length(glm::vec2(v.position.x, v.position.y) - center));
            }
        }
        return farthest;
    }

    std::vector<SDL_Vertex> _vertices;
    std::vector<int> _indices;
    // Built from the two vectors above, so it must be declared after them: members are initialised
    // in declaration order.
    ShapeTessellator _tessellator{_vertices, _indices};
};

TEST_F(ShapeTessellatorTest, CircleSegmentsGrowWithRadiusWithinBounds) {
    int previous = 0;
    // The radii must rise, as each count is compared with the one before it.
    for (float radius : {0.1f, 2.0f, 10.0f, 50.0f, 200.0f, 1000.0f, 100000.0f}) {
        const int segments = ShapeTessellator::CircleSegments(radius);
        EXPECT_GE(segments, previous) << radius;
        EXPECT_GE(segments, 8);
        EXPECT_LE(segments, 256);
        previous = segments;
    }
}

TEST_F(ShapeTessellatorTest, FilledCircleHasASolidCoreAndAClearFringe) {
    _tessellator.FillCircle({50.0f, 50.0f}, 20.0f, Colors::White);
    ExpectWellFormed();
    // The solid edge lies half a unit inside the radius, 20 - 0.5 = 19.5, with 0.1 of slack.
    EXPECT_NEAR(FarthestOpaque({50.0f, 50.0f}), 19.5f, 0.1f);
    for (const SDL_Vertex& v : _vertices) {
        const float distance = glm::length(glm::vec2(v.position.x, v.position.y) - glm::vec2(50.0f));
        EXPECT_LE(distance, 20.6f);
        if (distance > 20.0f) {
            EXPECT_EQ(v.color.a, 0);
        }
    }
}

TEST_F(ShapeTessellatorTest, ConvexFillWorksForEitherWinding) {
    const glm::vec2 clockwise[] = {{0.0f, 0.0f}, {10.0f, 0.0f}, {10.0f, 10.0f}, {0.0f, 10.0f}};
    const glm::vec2 counter[] = {{0.0f, 0.0f}, {0.0f, 10.0f}, {10.0f, 10.0f}, {10.0f, 0.0f}};
    // The arrays decay to pointers in this list, so the span needs the length 4 spelled out.
    for (const auto& square : {clockwise, counter}) {
        _vertices.clear();
        _indices.clear();
        _tessellator.FillConvex(std::span<const glm::vec2>(square, 4), Colors::White);
        ExpectWellFormed();
        // Solid corners pull in, clear ones push out.
        for (const SDL_Vertex& v : _vertices) {
            const bool inside =
                v.position.x > 0.0f && v.position.x < 10.0f && v.position.y > 0.0f && v.position.y < 10.0f;
            EXPECT_EQ(inside, v.color.a == 255);
        }
    }
}

TEST_F(ShapeTessellatorTest, StrokeSkipsRepeatedPointsAndThinLinesFade) {
    const StrokePoint points[] = {{{0.0f, 0.0f}, 4.0f, Colors::White},
                                  {{0.0f, 0.0f}, 4.0f, Colors::White},
                                  {{10.0f, 0.0f}, 0.5f, Colors::White}};
    _tessellator.Stroke(points, false, Colors::White);
    ExpectWellFormed();
    // Two distinct points remain with four vertices apiece, and the one segment between them takes
    // three quads of six indices. Vertices 1 and 5 therefore hold the same place in the first and
    // second cross-sections.
    EXPECT_EQ(_vertices.size(), 8u);
    EXPECT_EQ(_indices.size(), 18u);
    EXPECT_EQ(_vertices[1].color.a, 255);
    EXPECT_LT(_vertices[5].color.a, 255);
    EXPECT_GT(_vertices[5].color.a, 0);

    _vertices.clear();
    _indices.clear();
    const StrokePoint single[] = {{{0.0f, 0.0f}, 4.0f, Colors::White}, {{0.0f, 0.0f}, 4.0f, Colors::White}};
    _tessellator.Stroke(single, false, Colors::White);
    EXPECT_TRUE(_vertices.empty());
}

TEST_F(ShapeTessellatorTest, RingClosesOnItself) {
    _tessellator.Ring({0.0f, 0.0f}, 30.0f, 4.0f, Colors::White);
    ExpectWellFormed();
    const int segments = ShapeTessellator::CircleSegments(30.0f);
    // No cross-section is repeated at the seam. An open stroke over the same points would have one
    // segment less, so 18 fewer indices.
    EXPECT_EQ(_vertices.size(), static_cast<std::size_t>(segments * 4));
    EXPECT_EQ(_indices.size(), static_cast<std::size_t>(segments * 18));
}

TEST_F(ShapeTessellatorTest, RoundedRectStaysInsideItsBounds) {
    // With a side of 40 a corner radius can be at most 20, so 500 tests an oversized request.
    _tessellator.FillRoundedRect({10.0f, 20.0f}, {100.0f, 40.0f}, 500.0f, Colors::White);
    ExpectWellFormed();
    for (const SDL_Vertex& v : _vertices) {
        EXPECT_GE(v.position.x, 10.0f - 0.6f);
        EXPECT_LE(v.position.x, 110.0f + 0.6f);
        EXPECT_GE(v.position.y, 20.0f - 0.6f);
        EXPECT_LE(v.position.y, 60.0f + 0.6f);
    }
}

}  // namespace
}  // namespace platform::detail
