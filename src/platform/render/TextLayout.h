// Text laid out into positioned glyphs and inline sprites: wrapping to a
// width, explicit line breaks, horizontal alignment, rich-text runs.
//
// Everything is in pixels, y down from the top of the block; x runs from the
// left of the alignment frame, which is the box width when there is one and
// the widest line otherwise. Lines break at spaces; a word wider than the box
// breaks between letters. Invalid UTF-8 shows as U+FFFD.
#pragma once

#include <string_view>
#include <vector>

#include <glm/vec2.hpp>

#include "platform/render/Color.h"
#include "platform/render/IGlyphMetrics.h"
#include "platform/render/TextStyle.h"

namespace platform {

struct LaidOutGlyph {
    char32_t codepoint = 0;
    int pixelSize = 0;
    bool bold = false;
    bool hasColor = false;  // false: the draw's colour
    Color color = Colors::White;
    // Top-left of the glyph's font line box (the font's ascent above the baseline).
    glm::vec2 position{0.0f};
};

struct LaidOutSprite {
    int index = -1;
    glm::vec2 position{0.0f};  // top-left
    glm::vec2 size{0.0f};
};

struct TextLayout {
    std::vector<LaidOutGlyph> glyphs;  // spaces are left out
    std::vector<LaidOutSprite> sprites;
    // Width of the alignment frame and height of all lines.
    glm::vec2 size{0.0f};
    // Width of the widest line.
    float contentWidth = 0.0f;
    int lineCount = 0;
};

// Lays out text in a box boxWidth pixels wide (0: no box); sizes in style are
// multiplied by unitsToPixels. Replaces out's contents, reusing its buffers.
void LayOutText(std::string_view text, const TextStyle& style, float unitsToPixels, float boxWidth,
                IGlyphMetrics& metrics, TextLayout& out);

}  // namespace platform
