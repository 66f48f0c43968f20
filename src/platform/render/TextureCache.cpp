/*
 * Decodes images into ARGB8888 surfaces and hands out ids for them. Load and Adopt both end in the
 * same conversion and id table, while a second table maps paths to ids so that a repeated Load
 * returns the first id. The entries own their surfaces until Unload or destruction.
 */
#include "platform/render/TextureCache.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>
#include <fmt/core.h>

#include "platform/core/Log.h"

namespace platform {

TextureCache::TextureCache() {
    IMG_Init(IMG_INIT_PNG);
}

TextureCache::~TextureCache() {
    for (auto& [id, entry] : _entries) {
        SDL_FreeSurface(entry.surface);
    }
}

TextureId TextureCache::Load(const std::string& path) {
    if (auto found = _byPath.find(path); found != _byPath.end()) {
        return found->second;
    }
    // A failed read is not remembered, so the next Load of the same path tries the disk again.
    SDL_Surface* loaded = IMG_Load(path.c_str());
    if (loaded == nullptr) {
        Log::Error("TextureCache", "Load", fmt::format("cannot read image '{}': {}", path, IMG_GetError()));
        return NoTexture;
    }
    TextureId id = Adopt(loaded, {});
    if (id != NoTexture) {
        _entries[id].path = path;
        _byPath[path] = id;
    }
    return id;
}

TextureId TextureCache::Adopt(SDL_Surface* surface, std::string_view name) {
    if (surface == nullptr) {
        return NoTexture;
    }
    SDL_Surface* converted = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_ARGB8888, 0);
    // The source is freed before the result is checked, so the caller's surface is gone even when
    // Adopt returns NoTexture.
    SDL_FreeSurface(surface);
    if (converted == nullptr) {
        Log::Error("TextureCache", "Adopt", fmt::format("cannot convert '{}': {}", name, SDL_GetError()));
        return NoTexture;
    }
    TextureId id = ++_nextId;
    _entries[id] = Entry{converted, std::string(name)};
    return id;
}

void TextureCache::Unload(TextureId id) {
    auto found = _entries.find(id);
    if (found == _entries.end()) {
        return;
    }
    // Raised while the entry still exists, so a handler can still ask for the size or pixels of
    // this id.
    Unloaded.Invoke(id);
    if (!found->second.path.empty()) {
        _byPath.erase(found->second.path);
    }
    SDL_FreeSurface(found->second.surface);
    _entries.erase(found);
}

Sprite TextureCache::WholeSprite(TextureId id) const {
    glm::ivec2 size = Size(id);
    // Size reports an unknown id as 0x0, so a zero width is enough to detect one here.
    if (size.x == 0) {
        return {};
    }
    return Sprite{id, PixelRect{0, 0, size.x, size.y}};
}

glm::ivec2 TextureCache::Size(TextureId id) const {
    SDL_Surface* surface = Surface(id);
    return surface ? glm::ivec2(surface->w, surface->h) : glm::ivec2(0);
}

SDL_Surface* TextureCache::Surface(TextureId id) const {
    auto found = _entries.find(id);
    return found == _entries.end() ? nullptr : found->second.surface;
}

}  // namespace platform
