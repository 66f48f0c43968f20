// How a text draw looks: size, weight, alignment in its box, wrapping,
// outline, and whether rich-text tags are read.
//
// Sizes are in the units of the draw's space (screen pixels for UI, world
// units in the world); <size=N> tags use the same units.
#pragma once

#include "platform/render/Color.h"

namespace platform {

enum class TextAlign : unsigned char { Left, Center, Right };
enum class TextVerticalAlign : unsigned char { Top, Middle, Bottom };

struct TextStyle {
    float size = 32.0f;
    bool bold = false;
    TextAlign align = TextAlign::Left;
    TextVerticalAlign verticalAlign = TextVerticalAlign::Top;
    // Wraps lines to the box width when the box has one.
    bool wrap = true;
    // Reads <color>, <size>, <b> and <sprite> tags; off, they are plain text.
    bool rich = true;
    // Outline thickness in the draw's units; 0 draws none.
    float outlineWidth = 0.0f;
    Color outlineColor = Colors::Black;
    // Multiplies the font's line height.
    float lineSpacing = 1.0f;
};

}  // namespace platform
