// The TTF fonts of text draws (DejaVu Sans regular and bold by default),
// opened lazily per pixel size, weight and outline, with one fallback font
// per script the main font lacks (Thai, Devanagari by default): a codepoint
// of a fallback's range that the main font has no glyph for is measured and
// drawn with the fallback.
//
// A font that cannot be opened is logged once; text then lays out with
// estimated metrics and draws nothing (a missing fallback leaves its script
// to the main font), so the game goes on. Fonts stay open until the library
// is destroyed. Main thread only.
#pragma once

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

typedef struct _TTF_Font TTF_Font;

namespace platform {

inline constexpr const char* DefaultFontPath = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
inline constexpr const char* DefaultBoldFontPath = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";

// A font for the codepoints first..last (inclusive); an empty bold path emboldens the regular one.
struct ScriptFallbackFont {
    char32_t first = 0;
    char32_t last = 0;
    std::string regularPath;
    std::string boldPath;
};

// Thai from fonts-tlwg-loma-ttf, Devanagari from fonts-lohit-deva.
[[nodiscard]] std::vector<ScriptFallbackFont> DefaultScriptFallbacks();

class FontLibrary {
public:
    static constexpr int MaxPixelSize = 512;

    explicit FontLibrary(std::string regularPath = DefaultFontPath,
                         std::string boldPath = DefaultBoldFontPath,
                         std::vector<ScriptFallbackFont> fallbacks = DefaultScriptFallbacks());
    ~FontLibrary();
    FontLibrary(const FontLibrary&) = delete;
    FontLibrary& operator=(const FontLibrary&) = delete;

    // False when the regular font could not be opened.
    [[nodiscard]] bool IsAvailable();
    // The font at pixelSize (clamped to 1..MaxPixelSize) with an outline of
    // outline pixels; null when no font file opens.
    [[nodiscard]] TTF_Font* Font(int pixelSize, bool bold, int outline = 0);
    // The font that draws codepoint: the main one, or its script's fallback when the main one
    // has no glyph for it and the fallback opens; null when no font opens.
    [[nodiscard]] TTF_Font* FontFor(char32_t codepoint, int pixelSize, bool bold, int outline = 0);

    [[nodiscard]] float Advance(char32_t codepoint, int pixelSize, bool bold);
    [[nodiscard]] float LineHeight(int pixelSize, bool bold);
    [[nodiscard]] float Ascent(int pixelSize, bool bold);

private:
    // face 0 is the main font, face i the fallback i - 1.
    TTF_Font* Face(int face, int pixelSize, bool bold, int outline);
    TTF_Font* Open(int face, int pixelSize, bool bold, int outline);

    std::string _regularPath;
    std::string _boldPath;
    std::vector<ScriptFallbackFont> _fallbacks;
    std::vector<bool> _reportedFallback;
    std::unordered_map<std::uint32_t, TTF_Font*> _fonts;
    bool _ttfReady = false;
    bool _reportedMissing = false;
};

}  // namespace platform
