/*
 * Resolves a name in a fixed order: sprites already known, names that failed before, then a file
 * under the root loaded through the texture cache. Both outcomes are remembered, so a repeated
 * lookup neither loads nor logs again.
 */
#include "platform/ui/SpriteLibrary.h"

#include <SDL2/SDL.h>

#include "platform/assets/AssetManifest.h"
#include "platform/core/Log.h"
#include "platform/render/TextureCache.h"

namespace platform {

SpriteLibrary::SpriteLibrary(TextureCache& textures, std::filesystem::path imagesRoot)
    : _textures(textures), _root(std::move(imagesRoot)) {}

void SpriteLibrary::Add(std::string name, const Sprite& sprite) {
    // Forgets an earlier failure of this name; it must come first, because the next line moves
    // name away.
    _failed.erase(name);
    _sprites[std::move(name)] = sprite;
}

bool SpriteLibrary::TryFind(std::string_view name, Sprite& out) {
    if (name.empty()) {
        return false;
    }
    if (auto found = _sprites.find(name); found != _sprites.end()) {
        out = found->second;
        return out.IsValid();
    }
    if (_failed.find(name) != _failed.end()) {
        return false;
    }
    // Checked before the name is joined to _root, so a refused path never reaches the texture
    // cache.
    if (!AssetManifest::IsSafeRelativePath(name)) {
        Log::Error("SpriteLibrary", "TryFind", "refused sprite path '" + std::string(name) + "'");
        _failed.emplace(name);
        return false;
    }
    const TextureId texture = _textures.Load((_root / std::string(name)).string());
    const Sprite sprite = _textures.WholeSprite(texture);
    if (!sprite.IsValid()) {
        Log::Warning("SpriteLibrary", "TryFind", "no sprite '" + std::string(name) + "'");
        _failed.emplace(name);
        return false;
    }
    _sprites.emplace(std::string(name), sprite);
    out = sprite;
    return true;
}

Sprite SpriteLibrary::White() {
    // Made on first use and kept. If no surface could be made, _white stays invalid and the next
    // call tries again.
    if (!_white.IsValid()) {
        SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 1, 1, 32, SDL_PIXELFORMAT_ARGB8888);
        if (surface == nullptr) {
            Log::Error("SpriteLibrary", "White", std::string("cannot make a surface: ") + SDL_GetError());
            return {};
        }
        SDL_FillRect(surface, nullptr, 0xFFFFFFFFu);
        _white = _textures.WholeSprite(_textures.Adopt(surface, "ui/white"));
    }
    return _white;
}

}  // namespace platform
