// Glyph images for one SDL renderer, packed into 1024x1024 atlas textures so
// a line of text draws from one texture. Part of the SDL renderer.
//
// A glyph is rendered once per codepoint, pixel size, weight and outline and
// kept until the atlas is destroyed (with its renderer). Main thread only.
#pragma once

#include <cstdint>
#include <unordered_map>
#include <vector>

#include <glm/vec2.hpp>

struct SDL_Renderer;
struct SDL_Texture;

namespace platform {
class FontLibrary;
}

namespace platform::detail {

class GlyphAtlas {
public:
    static constexpr int PageSize = 1024;

    struct Glyph {
        SDL_Texture* texture = nullptr;
        glm::vec2 uvMin{0.0f};
        glm::vec2 uvMax{0.0f};
        glm::vec2 size{0.0f};    // pixels
        glm::vec2 offset{0.0f};  // from the pen at the line box's top-left
    };

    GlyphAtlas(SDL_Renderer* renderer, FontLibrary& fonts);
    ~GlyphAtlas();
    GlyphAtlas(const GlyphAtlas&) = delete;
    GlyphAtlas& operator=(const GlyphAtlas&) = delete;

    // False for glyphs with nothing to draw or that cannot be rendered.
    bool TryGet(char32_t codepoint, int pixelSize, bool bold, int outline, Glyph& out);
    [[nodiscard]] std::size_t PageCount() const { return _pages.size(); }

private:
    struct Key {
        char32_t codepoint;
        std::uint32_t style;
        bool operator==(const Key&) const = default;
    };
    struct KeyHash {
        std::size_t operator()(const Key& key) const {
            return std::hash<std::uint64_t>{}((static_cast<std::uint64_t>(key.style) << 32) | key.codepoint);
        }
    };
    struct Entry {
        bool drawable = false;
        Glyph glyph;
    };

    Entry Render(char32_t codepoint, int pixelSize, bool bold, int outline);
    bool Reserve(int width, int height, int& x, int& y);

    SDL_Renderer* _renderer;
    FontLibrary& _fonts;
    std::unordered_map<Key, Entry, KeyHash> _glyphs;
    std::vector<SDL_Texture*> _pages;
    int _shelfX = 0;
    int _shelfY = 0;
    int _shelfHeight = 0;
};

}  // namespace platform::detail
