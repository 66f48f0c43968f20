// Text for draws and for UI measurement: the fonts, the registered inline
// sprite sheet of <sprite=N>, and the layout cache.
//
// One per app, shared by every renderer. Layouts are in pixels; Measure gives
// sizes in the style's own units. Main thread only.
#pragma once

#include <string>
#include <string_view>

#include <glm/vec2.hpp>

#include "platform/render/FontLibrary.h"
#include "platform/render/IGlyphMetrics.h"
#include "platform/render/SpriteSheet.h"
#include "platform/render/TextLayoutCache.h"

namespace platform {

class TextSystem final : private IGlyphMetrics {
public:
    explicit TextSystem(std::string regularFontPath = DefaultFontPath,
                        std::string boldFontPath = DefaultBoldFontPath);
    TextSystem(const TextSystem&) = delete;
    TextSystem& operator=(const TextSystem&) = delete;

    [[nodiscard]] FontLibrary& Fonts() { return _fonts; }
    // The sheet <sprite=N> reads cell N from; replaces any earlier one.
    void SetInlineSprites(const SpriteSheet& sheet);
    [[nodiscard]] const SpriteSheet& InlineSprites() const { return _inlineSprites; }

    // The layout in pixels (see TextLayout), valid until the next Layout or Measure.
    [[nodiscard]] const TextLayout& Layout(std::string_view text, const TextStyle& style, float unitsToPixels,
                                           float boxWidthPixels);
    // Width and height text takes in style units, wrapped to boxWidth (0: no wrap).
    [[nodiscard]] glm::vec2 Measure(std::string_view text, const TextStyle& style, float boxWidth = 0.0f);

private:
    int FaceFor(char32_t codepoint, bool bold) override;
    bool HasGlyph(int face, bool bold, char32_t codepoint) override;
    void Shape(int face, int pixelSize, bool bold, std::u32string_view text, std::size_t start,
               std::size_t length, bool rightToLeft, std::uint32_t script,
               std::vector<ShapedGlyph>& out) override;
    float LineHeight(int pixelSize, bool bold) override;
    float Ascent(int pixelSize, bool bold) override;
    bool TryGetSpriteAspect(int index, float& aspect) override;

    FontLibrary _fonts;
    SpriteSheet _inlineSprites;
    TextLayoutCache _cache{*this};
};

}  // namespace platform
