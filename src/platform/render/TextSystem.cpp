/*
 * Turns text and a style into laid-out pixels for draws and into sizes for UI. Layout and Measure
 * share one cache, built with this object as its glyph metrics, so the private overrides below
 * supply it with font data and sprite proportions.
 */
#include "platform/render/TextSystem.h"

namespace platform {

TextSystem::TextSystem(std::string regularFontPath, std::string boldFontPath)
    : _fonts(std::move(regularFontPath), std::move(boldFontPath)) {}

// Cached layouts may hold widths taken from the old sheet's sprite aspects, so they are dropped
// along with it.
void TextSystem::SetInlineSprites(const SpriteSheet& sheet) {
    _inlineSprites = sheet;
    _cache.Clear();
}

const TextLayout& TextSystem::Layout(std::string_view text, const TextStyle& style, float unitsToPixels,
                                     float boxWidthPixels) {
    return _cache.Get(text, style, unitsToPixels, boxWidthPixels);
}

glm::vec2 TextSystem::Measure(std::string_view text, const TextStyle& style, float boxWidth) {
    // Tiny world-unit sizes are measured at a readable pixel size and scaled back.
    const float scale = style.size < 8.0f && style.size > 0.0f ? 32.0f / style.size : 1.0f;
    // A size of 0.5 gives scale 64: a box of 3 units is laid out 192 pixels wide, and a 96-pixel
    // result comes back as 1.5. A box of 0 stays 0, which keeps wrapping off.
    const TextLayout& layout = _cache.Get(text, style, scale, boxWidth * scale);
    return glm::vec2(layout.contentWidth, layout.size.y) / scale;
}

int TextSystem::FaceFor(char32_t codepoint, bool bold) {
    return _fonts.FaceFor(codepoint, bold);
}

bool TextSystem::HasGlyph(int face, bool bold, char32_t codepoint) {
    return _fonts.HasGlyph(face, bold, codepoint);
}

void TextSystem::Shape(int face, int pixelSize, bool bold, std::u32string_view text, std::size_t start,
                       std::size_t length, bool rightToLeft, std::uint32_t script, std::vector<ShapedGlyph>& out) {
    _fonts.Shape(face, pixelSize, bold, text, start, length, rightToLeft, script, out);
}

float TextSystem::LineHeight(int pixelSize, bool bold) {
    return _fonts.LineHeight(pixelSize, bold);
}

float TextSystem::Ascent(int pixelSize, bool bold) {
    return _fonts.Ascent(pixelSize, bold);
}

bool TextSystem::TryGetSpriteAspect(int index, float& aspect) {
    Sprite sprite;
    if (!_inlineSprites.TryGet(index, sprite)) {
        return false;
    }
    aspect = sprite.Aspect();
    return true;
}

}  // namespace platform
