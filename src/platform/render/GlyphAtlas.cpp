/*
 * Turns glyph requests into regions of atlas textures. TryGet looks up a packed key and, on a
 * miss, has Render rasterise the glyph, reserve a cell and upload the pixels. Cells fill the
 * newest page in horizontal shelves, and a new page begins when the next cell does not fit.
 * _bitmap and _pixels are scratch buffers reused between renders.
 */
#include "platform/render/GlyphAtlas.h"

#include <algorithm>

#include <SDL2/SDL.h>
#include <fmt/core.h>

#include "platform/core/Log.h"

namespace platform::detail {
namespace {

constexpr int Padding = 1;  // keeps linear filtering from bleeding neighbours in

}  // namespace

GlyphAtlas::GlyphAtlas(SDL_Renderer* renderer, FontLibrary& fonts) : _renderer(renderer), _fonts(fonts) {}

GlyphAtlas::~GlyphAtlas() {
    // SDL_DestroyRenderer frees a renderer's textures itself, so the atlas must go before its
    // renderer.
    for (SDL_Texture* page : _pages) {
        SDL_DestroyTexture(page);
    }
}

bool GlyphAtlas::TryGet(int face, std::uint32_t glyph, int pixelSize, bool bold, int outline, Glyph& out) {
    pixelSize = std::clamp(pixelSize, 1, FontLibrary::MaxPixelSize);
    outline = std::clamp(outline, 0, FontLibrary::MaxOutline);
    // Glyph takes bits 0 to 31, pixelSize starts at 32, bold is bit 42, outline starts at 43 and
    // face at 50. The fields stay apart only while pixelSize is below 1024 and outline below 128.
    const std::uint64_t key = static_cast<std::uint64_t>(glyph) | (static_cast<std::uint64_t>(pixelSize) << 32) |
                              (static_cast<std::uint64_t>(bold ? 1 : 0) << 42) |
                              (static_cast<std::uint64_t>(outline) << 43) |
                              (static_cast<std::uint64_t>(face & 0xFF) << 50);
    auto found = _glyphs.find(key);
    if (found == _glyphs.end()) {
        // A failed render is stored as well, as a non-drawable entry, so later calls do not
        // rasterise it again.
        found = _glyphs.emplace(key, Render(face, glyph, pixelSize, bold, outline)).first;
    }
    out = found->second.glyph;
    return found->second.drawable;
}

GlyphAtlas::Entry GlyphAtlas::Render(int face, std::uint32_t glyph, int pixelSize, bool bold, int outline) {
    Entry entry;
    if (!_fonts.Rasterize(face, pixelSize, bold, outline, glyph, _bitmap)) {
        return entry;
    }
    const int width = _bitmap.width;
    const int height = _bitmap.height;
    int x = 0;
    int y = 0;
    if (!Reserve(width + Padding, height + Padding, x, y)) {
        return entry;
    }
    // White, with the coverage as alpha: the draw's colour tints it.
    _pixels.resize(static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
    for (std::size_t i = 0; i < _pixels.size(); ++i) {
        _pixels[i] = (static_cast<std::uint32_t>(_bitmap.coverage[i]) << 24) | 0x00FFFFFFu;
    }
    SDL_Rect target{x, y, width, height};
    SDL_UpdateTexture(_pages.back(), &target, _pixels.data(), width * 4);
    entry.drawable = true;
    entry.glyph.texture = _pages.back();
    entry.glyph.uvMin = glm::vec2(x, y) / static_cast<float>(PageSize);
    entry.glyph.uvMax = glm::vec2(x + width, y + height) / static_cast<float>(PageSize);
    entry.glyph.size = glm::vec2(width, height);
    // The baseline lies one ascent below the line top: with ascent 20 and bitmap top 15 the image
    // starts 5 pixels down.
    entry.glyph.offset = glm::vec2(_bitmap.left, _fonts.Ascent(pixelSize, bold) - static_cast<float>(_bitmap.top));
    return entry;
}

bool GlyphAtlas::Reserve(int width, int height, int& x, int& y) {
    if (width > PageSize || height > PageSize) {
        return false;
    }
    // Wrap before testing the page, since a new shelf may itself run off the bottom. At _shelfX
    // 1000 a 30 wide cell would end at 1030, so it moves to x 0 below the tallest cell of the old
    // shelf.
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
