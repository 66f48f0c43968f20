// The fonts of text draws (DejaVu Sans regular and bold by default) and one fallback font per
// script the main font lacks or lacks letters of (Thai, Devanagari, the Arabic letters of Urdu by
// default): a code point of a fallback's range that the main font has no glyph for is shaped and
// drawn with the fallback.
//
// Fonts are read once per file; HarfBuzz shapes with each font's own tables (joining, reordering,
// mark positions, kerning) and FreeType rasterises the glyphs. A face is addressed by its index:
// 0 the main font, i the fallback i - 1. A font that cannot be opened is logged once; text then
// lays out with estimated metrics and draws nothing (a missing fallback leaves its script to the
// main font), so the game goes on. Fonts stay open until the library is destroyed. Main thread
// only.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <glm/vec2.hpp>

namespace platform {

inline constexpr const char* DefaultFontPath = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
inline constexpr const char* DefaultBoldFontPath = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";

// A font for the code points first..last (inclusive); an empty bold path emboldens the regular one.
struct ScriptFallbackFont {
    char32_t first = 0;
    char32_t last = 0;
    std::string regularPath;
    std::string boldPath;
};

// Thai from fonts-tlwg-loma-ttf, Devanagari from fonts-lohit-deva, Arabic script from
// fonts-noto-ui-core.
[[nodiscard]] std::vector<ScriptFallbackFont> DefaultScriptFallbacks();

// One glyph as shaped: which glyph of which face, the code point index it came from, and where
// it sits relative to the pen (pixels, x right, y up).
struct ShapedGlyph {
    std::uint32_t glyph = 0;
    std::uint32_t cluster = 0;
    std::uint16_t face = 0;
    float advance = 0.0f;
    glm::vec2 offset{0.0f};
};

// A glyph's coverage image, one byte a pixel, and its top-left relative to the pen on the
// baseline (x right, y up).
struct GlyphBitmap {
    int width = 0;
    int height = 0;
    int left = 0;
    int top = 0;
    std::vector<std::uint8_t> coverage;
};

class FontLibrary {
public:
    static constexpr int MaxPixelSize = 512;
    static constexpr int MaxOutline = 64;

    explicit FontLibrary(std::string regularPath = DefaultFontPath,
                         std::string boldPath = DefaultBoldFontPath,
                         std::vector<ScriptFallbackFont> fallbacks = DefaultScriptFallbacks());
    ~FontLibrary();
    FontLibrary(const FontLibrary&) = delete;
    FontLibrary& operator=(const FontLibrary&) = delete;

    // False when the regular font could not be opened.
    [[nodiscard]] bool IsAvailable();
    // The face that draws codepoint: 0, or its script's fallback when the main font has no glyph
    // for it and the fallback opens.
    [[nodiscard]] int FaceFor(char32_t codepoint, bool bold);
    // Whether face maps codepoint to a glyph other than .notdef.
    [[nodiscard]] bool HasGlyph(int face, bool bold, char32_t codepoint);

    // Appends the glyphs of text[start, start + length) shaped in face, reading the rest of text
    // as context; right-to-left text comes in display order. Without a font each code point gets
    // glyph 0 and an estimated advance.
    void Shape(int face, int pixelSize, bool bold, std::u32string_view text, std::size_t start,
               std::size_t length, bool rightToLeft, std::uint32_t script, std::vector<ShapedGlyph>& out);

    // Rasterises glyph of face with an outline of outline pixels; false when it has no image.
    bool Rasterize(int face, int pixelSize, bool bold, int outline, std::uint32_t glyph, GlyphBitmap& out);

    [[nodiscard]] float LineHeight(int pixelSize, bool bold);
    [[nodiscard]] float Ascent(int pixelSize, bool bold);

private:
    struct Impl;
    std::unique_ptr<Impl> _impl;
};

}  // namespace platform
