#include "platform/render/FontLibrary.h"

#include <algorithm>

#include <SDL2/SDL_ttf.h>
#include <fmt/core.h>

#include "platform/core/Log.h"

namespace platform {

FontLibrary::FontLibrary(std::string regularPath, std::string boldPath)
    : _regularPath(std::move(regularPath)), _boldPath(std::move(boldPath)) {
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
    pixelSize = std::clamp(pixelSize, 1, MaxPixelSize);
    outline = std::clamp(outline, 0, 64);
    const std::uint32_t key = static_cast<std::uint32_t>(pixelSize) | (bold ? 1u << 16 : 0u) |
                              (static_cast<std::uint32_t>(outline) << 17);
    auto found = _fonts.find(key);
    if (found != _fonts.end()) {
        return found->second;
    }
    TTF_Font* font = Open(pixelSize, bold, outline);
    _fonts.emplace(key, font);
    return font;
}

TTF_Font* FontLibrary::Open(int pixelSize, bool bold, int outline) {
    if (!_ttfReady) {
        return nullptr;
    }
    TTF_Font* font = bold ? TTF_OpenFont(_boldPath.c_str(), pixelSize) : nullptr;
    if (bold && font == nullptr) {
        // No bold face: let FreeType embolden the regular one.
        font = TTF_OpenFont(_regularPath.c_str(), pixelSize);
        if (font != nullptr) {
            TTF_SetFontStyle(font, TTF_STYLE_BOLD);
        }
    } else if (!bold) {
        font = TTF_OpenFont(_regularPath.c_str(), pixelSize);
    }
    if (font == nullptr) {
        if (!_reportedMissing) {
            _reportedMissing = true;
            Log::Error("FontLibrary", "Open",
                       fmt::format("cannot open font '{}': {}; text will not show",
                                   bold ? _boldPath : _regularPath, TTF_GetError()));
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
    TTF_Font* font = Font(pixelSize, bold);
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
