// Images for sprites, loaded once per path and kept as pixels in memory.
//
// Each renderer makes its own GPU textures from these pixels on first use, so
// the same ids work in the window, in a screenshot and headless. An id stays
// valid until Unload; ids are never reused. Main thread only.
#pragma once

#include <string>
#include <string_view>
#include <unordered_map>

#include <glm/vec2.hpp>

#include "platform/core/Event.h"
#include "platform/render/Sprite.h"

struct SDL_Surface;

namespace platform {

class TextureCache {
public:
    TextureCache();
    ~TextureCache();
    TextureCache(const TextureCache&) = delete;
    TextureCache& operator=(const TextureCache&) = delete;

    // The image at path (PNG or another SDL_image format), loaded on the first
    // call; NoTexture, with an error logged, when it cannot be read.
    TextureId Load(const std::string& path);
    // Takes ownership of a surface made in code, under a name Load does not see.
    TextureId Adopt(SDL_Surface* surface, std::string_view name);
    // Frees the pixels; renderers drop their copies through Unloaded. Unknown ids do nothing.
    void Unload(TextureId id);

    // The whole image as a sprite; an invalid sprite for an unknown id.
    [[nodiscard]] Sprite WholeSprite(TextureId id) const;
    // Pixels, or 0x0 for an unknown id.
    [[nodiscard]] glm::ivec2 Size(TextureId id) const;
    // The pixels in ARGB8888, or null; for renderers, valid until Unload.
    [[nodiscard]] SDL_Surface* Surface(TextureId id) const;

    Event<TextureId> Unloaded;

private:
    struct Entry {
        SDL_Surface* surface = nullptr;
        std::string path;
    };

    std::unordered_map<TextureId, Entry> _entries;
    std::unordered_map<std::string, TextureId> _byPath;
    TextureId _nextId = 0;
};

}  // namespace platform
