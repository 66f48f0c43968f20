// Turns shapes into triangles for SDL_RenderGeometry, in target pixels (SDL's
// space: origin top-left, y down).
//
// Edges are anti-aliased with a one-pixel fringe that fades to transparent;
// lines thinner than a pixel fade instead of vanishing. Output is appended to
// the vertex and index lists given at construction, which the caller owns and
// reuses between frames. Part of the SDL renderer; tests use it directly.
#pragma once

#include <span>
#include <vector>

#include <SDL2/SDL_render.h>
#include <glm/vec2.hpp>

#include "platform/render/Color.h"
#include "platform/render/DrawCommand.h"

namespace platform::detail {

class ShapeTessellator {
public:
    ShapeTessellator(std::vector<SDL_Vertex>& vertices, std::vector<int>& indices)
        : _vertices(vertices), _indices(indices) {}

    // Segments for a circle of this pixel radius: more for bigger circles, 8 to 256.
    static int CircleSegments(float radius);

    // Filled convex polygon, either winding; fewer than 3 points draw nothing.
    void FillConvex(std::span<const glm::vec2> points, Color color);
    void FillCircle(glm::vec2 center, float radius, Color color);
    void Ring(glm::vec2 center, float radius, float thickness, Color color);
    // min is the top-left corner in SDL's space.
    void FillRoundedRect(glm::vec2 min, glm::vec2 size, float cornerRadius, Color color);
    // Points with their own width and colour, each colour tinted; repeated points are skipped.
    void Stroke(std::span<const StrokePoint> points, bool closed, Color tint);
    // A textured quad; corners go top-left, top-right, bottom-right, bottom-left.
    void Quad(const glm::vec2 (&corners)[4], const glm::vec2 (&uvs)[4], Color color);

private:
    int AddVertex(glm::vec2 position, Color color, glm::vec2 uv = {0.0f, 0.0f});
    void AddTriangle(int a, int b, int c);
    void CircleOutline(glm::vec2 center, float radius);

    std::vector<SDL_Vertex>& _vertices;
    std::vector<int>& _indices;
    // Reused between shapes so a frame allocates nothing once warmed up.
    std::vector<glm::vec2> _outline;
    std::vector<glm::vec2> _convex;
    std::vector<glm::vec2> _normals;
    std::vector<StrokePoint> _stroke;
    std::vector<StrokePoint> _ringPoints;
};

}  // namespace platform::detail
