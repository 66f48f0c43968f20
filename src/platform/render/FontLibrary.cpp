#include "platform/render/FontLibrary.h"

#include <algorithm>

#include <SDL2/SDL_ttf.h>
#include <fmt/core.h>

#include "platform/core/Log.h"

namespace platform {

std::vector<ScriptFallbackFont> DefaultScriptFallbacks() {
    return {
        {U'\u0E00', U'\u0E7F', "/usr/share/fonts/truetype/tlwg/Loma.ttf",
         "/usr/share/fonts/truetype/tlwg/Loma-Bold.ttf"},
        {U'\u0900', U'\u097F', "/usr/share/fonts/truetype/lohit-devanagari/Lohit-Devanagari.ttf", ""},
    };
}

FontLibrary::FontLibrary(std::string regularPath, std::string boldPath,
                         std::vector<ScriptFallbackFont> fallbacks)
    : _regularPath(std::move(regularPath)),
      _boldPath(std::move(boldPath)),
      _fallbacks(std::move(fallbacks)),
      _reportedFallback(_fallbacks.size(), false) {
    _ttfReady = TTF_Init() == 0;
    if (!_ttfReady) {
        Log::Error("FontLibrary", "FontLibrary", fmt::format("cannot start SDL_ttf: {}", TTF_GetError()));
    }
}

FontLibrary::~FontLibrary() {
    for (auto& [key, font] : _fonts) {
        if (font != nullptr) {
            TTF_CloseFont(font);
        }
    }
    if (_ttfReady) {
        TTF_Quit();
    }
}

bool FontLibrary::IsAvailable() {
    return Font(16, false) != nullptr;
}

TTF_Font* FontLibrary::Font(int pixelSize, bool bold, int outline) {
    return Face(0, pixelSize, bold, outline);
}

TTF_Font* FontLibrary::FontFor(char32_t codepoint, int pixelSize, bool bold, int outline) {
    TTF_Font* main = Face(0, pixelSize, bold, outline);
    for (std::size_t i = 0; i < _fallbacks.size(); ++i) {
        const ScriptFallbackFont& fallback = _fallbacks[i];
        if (codepoint < fallback.first || codepoint > fallback.last) {
            continue;
        }
        if (main != nullptr && TTF_GlyphIsProvided32(main, codepoint) != 0) {
            return main;
        }
        TTF_Font* font = Face(static_cast<int>(i) + 1, pixelSize, bold, outline);
        return font != nullptr ? font : main;
    }
    return main;
}

TTF_Font* FontLibrary::Face(int face, int pixelSize, bool bold, int outline) {
    pixelSize = std::clamp(pixelSize, 1, MaxPixelSize);
    outline = std::clamp(outline, 0, 64);
    const std::uint32_t key = static_cast<std::uint32_t>(pixelSize) | (bold ? 1u << 16 : 0u) |
                              (static_cast<std::uint32_t>(outline) << 17) |
                              (static_cast<std::uint32_t>(face) << 24);
    auto found = _fonts.find(key);
    if (found != _fonts.end()) {
        return found->second;
    }
    TTF_Font* font = Open(face, pixelSize, bold, outline);
    _fonts.emplace(key, font);
    return font;
}

TTF_Font* FontLibrary::Open(int face, int pixelSize, bool bold, int outline) {
    if (!_ttfReady) {
        return nullptr;
    }
    const std::string& regularPath = face == 0 ? _regularPath : _fallbacks[face - 1].regularPath;
    const std::string& boldPath = face == 0 ? _boldPath : _fallbacks[face - 1].boldPath;
    TTF_Font* font = bold && !boldPath.empty() ? TTF_OpenFont(boldPath.c_str(), pixelSize) : nullptr;
    if (bold && font == nullptr) {
        // No bold face: let FreeType embolden the regular one.
        font = TTF_OpenFont(regularPath.c_str(), pixelSize);
        if (font != nullptr) {
            TTF_SetFontStyle(font, TTF_STYLE_BOLD);
        }
    } else if (!bold) {
        font = TTF_OpenFont(regularPath.c_str(), pixelSize);
    }
    if (font == nullptr) {
        if (face == 0 && !_reportedMissing) {
            _reportedMissing = true;
            Log::Error("FontLibrary", "Open",
                       fmt::format("cannot open font '{}': {}; text will not show",
                                   bold ? _boldPath : _regularPath, TTF_GetError()));
        } else if (face > 0 && !_reportedFallback[face - 1]) {
            _reportedFallback[face - 1] = true;
            Log::Warning(
                "FontLibrary", "Open",
                fmt::format("cannot open fallback font '{}': {}; its script draws with the main font",
                            regularPath, TTF_GetError()));
        }
        return nullptr;
    }
    TTF_SetFontHinting(font, TTF_HINTING_LIGHT);
    if (outline > 0) {
        TTF_SetFontOutline(font, outline);
    }
    return font;
}

float FontLibrary::Advance(char32_t codepoint, int pixelSize, bool bold) {
    TTF_Font* font = FontFor(codepoint, pixelSize, bold);
    int minX = 0;
    int maxX = 0;
    int minY = 0;
    int maxY = 0;
    int advance = 0;
    if (font == nullptr || TTF_GlyphMetrics32(font, codepoint, &minX, &maxX, &minY, &maxY, &advance) != 0) {
        return static_cast<float>(std::clamp(pixelSize, 1, MaxPixelSize)) * 0.55f;
    }
    return static_cast<float>(advance);
}

float FontLibrary::LineHeight(int pixelSize, bool bold) {
    TTF_Font* font = Font(pixelSize, bold);
    return font ? static_cast<float>(TTF_FontHeight(font))
                : static_cast<float>(std::clamp(pixelSize, 1, MaxPixelSize)) * 1.17f;
}

float FontLibrary::Ascent(int pixelSize, bool bold) {
    TTF_Font* font = Font(pixelSize, bold);
    return font ? static_cast<float>(TTF_FontAscent(font))
                : static_cast<float>(std::clamp(pixelSize, 1, MaxPixelSize)) * 0.93f;
}

}  // namespace platform
