// Text laid out into positioned glyphs and inline sprites: wrapping to a
// width, explicit line breaks, horizontal alignment, rich-text runs.
//
// Each paragraph (a piece between line breaks) gets its direction from its
// first strong letter and its embedding levels from the Unicode bidi rules;
// it is cut into runs of one style, level, script and face, and each run is
// shaped as a whole. Lines are broken on the shaped runs in logical order at
// the line-break opportunities of the Unicode rules (between words, and for
// Thai and other scripts without spaces between dictionary words); a word
// wider than the box breaks between glyph clusters. Each line is then put in
// display order. Everything is in pixels, y down from the top of the block; x
// runs from the left of the alignment frame, which is the box width when
// there is one and the widest line otherwise. Invalid UTF-8 shows as U+FFFD.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include <glm/vec2.hpp>

#include "platform/render/Color.h"
#include "platform/render/IGlyphMetrics.h"
#include "platform/render/TextStyle.h"

namespace platform {

struct LaidOutGlyph {
    std::uint32_t glyph = 0;  // the glyph index in its face
    std::uint16_t face = 0;
    int pixelSize = 0;
    bool bold = false;
    bool hasColor = false;  // false: the draw's colour
    Color color = Colors::White;
    // Top-left of the glyph's line box (the main font's ascent above the baseline), moved by the
    // glyph's shaped offset.
    glm::vec2 position{0.0f};
};

struct LaidOutSprite {
    int index = -1;
    glm::vec2 position{0.0f};  // top-left
    glm::vec2 size{0.0f};
};

struct TextLayout {
    std::vector<LaidOutGlyph> glyphs;  // in display order; spaces are left out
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
