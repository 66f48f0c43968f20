// What text layout needs to know about fonts and inline sprites, in pixels.
// The text system answers from the TTF fonts; tests answer with fixed widths.
#pragma once

namespace platform {

class IGlyphMetrics {
public:
    virtual ~IGlyphMetrics() = default;

    // How far the pen moves after codepoint.
    virtual float Advance(char32_t codepoint, int pixelSize, bool bold) = 0;
    // Baseline-to-baseline distance of a line of this font.
    virtual float LineHeight(int pixelSize, bool bold) = 0;
    // Line top to baseline.
    virtual float Ascent(int pixelSize, bool bold) = 0;
    // Width over height of inline sprite index; false when the sheet has no such cell.
    virtual bool TryGetSpriteAspect(int index, float& aspect) = 0;
};

}  // namespace platform
