// Glyph images for one SDL renderer, packed into 1024x1024 atlas textures so
// a line of text draws from one texture. Part of the SDL renderer.
//
// A glyph is rasterised once per face, glyph index, pixel size, weight and
// outline and kept until the atlas is destroyed (with its renderer). Main
// thread only.
#pragma once

#include <cstdint>
#include <unordered_map>
#include <vector>

#include "platform/render/FontLibrary.h"

#include <glm/vec2.hpp>

struct SDL_Renderer;
struct SDL_Texture;

namespace platform::detail {

class GlyphAtlas {
public:
    static constexpr int PageSize = 1024;

    struct Glyph {
        SDL_Texture* texture = nullptr;
        glm::vec2 uvMin{0.0f};
        glm::vec2 uvMax{0.0f};
        glm::vec2 size{0.0f};    // pixels
        glm::vec2 offset{0.0f};  // from the top-left of the glyph's line box
    };

    GlyphAtlas(SDL_Renderer* renderer, FontLibrary& fonts);
    ~GlyphAtlas();
    GlyphAtlas(const GlyphAtlas&) = delete;
    GlyphAtlas& operator=(const GlyphAtlas&) = delete;

    // False for glyphs with nothing to draw or that cannot be rendered.
    bool TryGet(int face, std::uint32_t glyph, int pixelSize, bool bold, int outline, Glyph& out);
    [[nodiscard]] std::size_t PageCount() const { return _pages.size(); }

private:
    struct KeyHash {
        std::size_t operator()(std::uint64_t key) const { return std::hash<std::uint64_t>{}(key * 0x9E3779B97F4A7C15ull); }
    };
    struct Entry {
        bool drawable = false;
        Glyph glyph;
    };

    Entry Render(int face, std::uint32_t glyph, int pixelSize, bool bold, int outline);
    bool Reserve(int width, int height, int& x, int& y);

    SDL_Renderer* _renderer;
    FontLibrary& _fonts;
    std::unordered_map<std::uint64_t, Entry, KeyHash> _glyphs;
    GlyphBitmap _bitmap;
    std::vector<std::uint32_t> _pixels;
    std::vector<SDL_Texture*> _pages;
    int _shelfX = 0;
    int _shelfY = 0;
    int _shelfHeight = 0;
};

}  // namespace platform::detail
