// One draw request as the queue stores it until the frame is flushed.
//
// Game code never builds these by hand: it calls DrawQueue. Renderers read
// them; ranges (first, count) index the frame's point pool or text buffer.
#pragma once

#include <cstdint>

#include <glm/vec2.hpp>

#include "platform/render/Color.h"
#include "platform/render/SortingLayers.h"
#include "platform/render/Sprite.h"

namespace platform {

enum class DrawKind : std::uint8_t { Sprite, Circle, Ring, RoundedRect, Polyline, Stroke, Text, Circles };
inline constexpr int DrawKindCount = 8;

// World units through the camera, or screen pixels (bottom-left origin, y up).
enum class DrawSpace : std::uint8_t { World, Screen };

// Where and how a draw sorts, and its colour (a tint for sprites and strokes).
struct DrawStyle {
    Color color = Colors::White;
    SortingLayerId layer = SortingLayers::DefaultLayer;
    int order = 0;
    DrawSpace space = DrawSpace::World;
};

// A point of a stroke with its own width and colour: trails fade and taper.
struct StrokePoint {
    glm::vec2 position{0.0f};
    float width = 1.0f;
    Color color = Colors::White;
};

// One filled circle of a batch, with its own centre, radius and colour.
struct CircleDraw {
    glm::vec2 center{0.0f};
    float radius = 0.0f;
    Color color = Colors::White;
};

struct DrawCommand {
    DrawKind kind = DrawKind::Circle;
    DrawSpace space = DrawSpace::World;
    bool closed = false;
    SortingLayerId layer = SortingLayers::DefaultLayer;
    int order = 0;
    std::uint32_t sequence = 0;
    Color color = Colors::White;
    glm::vec2 position{0.0f};  // centre, or a rectangle's min corner
    glm::vec2 size{0.0f};      // sprite or rectangle size
    float radius = 0.0f;       // circle or ring radius, corner radius
    float width = 0.0f;        // ring thickness, line width
    float rotation = 0.0f;     // sprite rotation, degrees counter-clockwise
    Sprite sprite;
    std::uint32_t first = 0;  // into points, circles, or text bytes
    std::uint32_t count = 0;
    std::uint32_t style = 0;  // into textStyles
};

}  // namespace platform
