#include "platform/render/GlyphAtlas.h"

#include <algorithm>

#include <SDL2/SDL.h>
#include <SDL2/SDL_ttf.h>
#include <fmt/core.h>

#include "platform/core/Log.h"
#include "platform/render/FontLibrary.h"

namespace platform::detail {
namespace {

constexpr int Padding = 1;  // keeps linear filtering from bleeding neighbours in

}  // namespace

GlyphAtlas::GlyphAtlas(SDL_Renderer* renderer, FontLibrary& fonts) : _renderer(renderer), _fonts(fonts) {}

GlyphAtlas::~GlyphAtlas() {
    for (SDL_Texture* page : _pages) {
        SDL_DestroyTexture(page);
    }
}

bool GlyphAtlas::TryGet(char32_t codepoint, int pixelSize, bool bold, int outline, Glyph& out) {
    pixelSize = std::clamp(pixelSize, 1, FontLibrary::MaxPixelSize);
    outline = std::clamp(outline, 0, 64);
    const Key key{codepoint, static_cast<std::uint32_t>(pixelSize) | (bold ? 1u << 16 : 0u) |
                                 (static_cast<std::uint32_t>(outline) << 17)};
    auto found = _glyphs.find(key);
    if (found == _glyphs.end()) {
        found = _glyphs.emplace(key, Render(codepoint, pixelSize, bold, outline)).first;
    }
    out = found->second.glyph;
    return found->second.drawable;
}

GlyphAtlas::Entry GlyphAtlas::Render(char32_t codepoint, int pixelSize, bool bold, int outline) {
    Entry entry;
    TTF_Font* font = _fonts.FontFor(codepoint, pixelSize, bold, outline);
    if (font == nullptr) {
        return entry;
    }
    SDL_Surface* rendered = TTF_RenderGlyph32_Blended(font, codepoint, SDL_Color{255, 255, 255, 255});
    if (rendered == nullptr) {
        return entry;
    }
    SDL_Surface* glyph = SDL_ConvertSurfaceFormat(rendered, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(rendered);
    if (glyph == nullptr) {
        return entry;
    }
    int x = 0;
    int y = 0;
    if (glyph->w > 0 && glyph->h > 0 && Reserve(glyph->w + Padding, glyph->h + Padding, x, y)) {
        SDL_Rect target{x, y, glyph->w, glyph->h};
        SDL_UpdateTexture(_pages.back(), &target, glyph->pixels, glyph->pitch);
        int minX = 0;
        int maxX = 0;
        int minY = 0;
        int maxY = 0;
        int advance = 0;
        TTF_GlyphMetrics32(font, codepoint, &minX, &maxX, &minY, &maxY, &advance);
        entry.drawable = true;
        entry.glyph.texture = _pages.back();
        entry.glyph.uvMin = glm::vec2(x, y) / static_cast<float>(PageSize);
        entry.glyph.uvMax = glm::vec2(x + glyph->w, y + glyph->h) / static_cast<float>(PageSize);
        entry.glyph.size = glm::vec2(glyph->w, glyph->h);
        // SDL_ttf starts a glyph image at the left edge of its ink when that is
        // left of the pen; an outline grows it by the outline on every side.
        entry.glyph.offset = glm::vec2(std::min(0, minX) - outline, -outline);
    }
    SDL_FreeSurface(glyph);
    return entry;
}

bool GlyphAtlas::Reserve(int width, int height, int& x, int& y) {
    if (width > PageSize || height > PageSize) {
        return false;
    }
    if (!_pages.empty() && _shelfX + width > PageSize) {
        _shelfY += _shelfHeight;
        _shelfX = 0;
        _shelfHeight = 0;
    }
    if (_pages.empty() || _shelfY + height > PageSize) {
        SDL_Texture* page = SDL_CreateTexture(_renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC,
                                              PageSize, PageSize);
        if (page == nullptr) {
            Log::Error("GlyphAtlas", "Reserve", fmt::format("cannot make an atlas page: {}", SDL_GetError()));
            return false;
        }
        // Start clear: texture memory is not guaranteed to be zero.
        std::vector<std::uint32_t> zeros(static_cast<std::size_t>(PageSize) * PageSize, 0u);
        SDL_UpdateTexture(page, nullptr, zeros.data(), PageSize * 4);
        SDL_SetTextureBlendMode(page, SDL_BLENDMODE_BLEND);
        SDL_SetTextureScaleMode(page, SDL_ScaleModeLinear);
        _pages.push_back(page);
        _shelfX = 0;
        _shelfY = 0;
        _shelfHeight = 0;
    }
    x = _shelfX;
    y = _shelfY;
    _shelfX += width;
    _shelfHeight = std::max(_shelfHeight, height);
    return true;
}

}  // namespace platform::detail
