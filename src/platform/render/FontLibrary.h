// The TTF fonts of text draws (DejaVu Sans regular and bold by default),
// opened lazily per pixel size, weight and outline.
//
// A font that cannot be opened is logged once; text then lays out with
// estimated metrics and draws nothing, so the game goes on. Fonts stay open
// until the library is destroyed. Main thread only.
#pragma once

#include <cstdint>
#include <string>
#include <unordered_map>

typedef struct _TTF_Font TTF_Font;

namespace platform {

inline constexpr const char* DefaultFontPath = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
inline constexpr const char* DefaultBoldFontPath = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";

class FontLibrary {
public:
    static constexpr int MaxPixelSize = 512;

    explicit FontLibrary(std::string regularPath = DefaultFontPath,
                         std::string boldPath = DefaultBoldFontPath);
    ~FontLibrary();
    FontLibrary(const FontLibrary&) = delete;
    FontLibrary& operator=(const FontLibrary&) = delete;

    // False when the regular font could not be opened.
    [[nodiscard]] bool IsAvailable();
    // The font at pixelSize (clamped to 1..MaxPixelSize) with an outline of
    // outline pixels; null when no font file opens.
    [[nodiscard]] TTF_Font* Font(int pixelSize, bool bold, int outline = 0);

    [[nodiscard]] float Advance(char32_t codepoint, int pixelSize, bool bold);
    [[nodiscard]] float LineHeight(int pixelSize, bool bold);
    [[nodiscard]] float Ascent(int pixelSize, bool bold);

private:
    TTF_Font* Open(int pixelSize, bool bold, int outline);

    std::string _regularPath;
    std::string _boldPath;
    std::unordered_map<std::uint32_t, TTF_Font*> _fonts;
    bool _ttfReady = false;
    bool _reportedMissing = false;
};

}  // namespace platform
