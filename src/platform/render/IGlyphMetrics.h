// What text layout needs of fonts and inline sprites, in pixels: which face draws a code point,
// the shaped glyphs of a run, line metrics and sprite shapes. The text system answers from the
// font files; tests answer with one fixed-width glyph per code point.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "platform/render/FontLibrary.h"

namespace platform {

class IGlyphMetrics {
public:
    virtual ~IGlyphMetrics() = default;

    // The face that draws codepoint (0: the main font).
    virtual int FaceFor(char32_t codepoint, bool bold) = 0;
    // Whether face has a glyph for codepoint.
    virtual bool HasGlyph(int face, bool bold, char32_t codepoint) = 0;
    // Appends the glyphs of text[start, start + length), one script in one direction, shaped in
    // face with the rest of text as context; clusters index text; right-to-left comes in display
    // order. script is a HarfBuzz script tag, 0 when unknown.
    virtual void Shape(int face, int pixelSize, bool bold, std::u32string_view text, std::size_t start,
                       std::size_t length, bool rightToLeft, std::uint32_t script,
                       std::vector<ShapedGlyph>& out) = 0;
    // Baseline-to-baseline distance of a line of this font.
    virtual float LineHeight(int pixelSize, bool bold) = 0;
    // Line top to baseline.
    virtual float Ascent(int pixelSize, bool bold) = 0;
    // Width over height of inline sprite index; false when the sheet has no such cell.
    virtual bool TryGetSpriteAspect(int index, float& aspect) = 0;
};

}  // namespace platform
