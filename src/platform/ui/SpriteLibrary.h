// SpriteLibrary: the sprites UI images name in templates.
//
// A name is either registered in code (Add) or a path of an image file under
// the images root ("images/ui/panel.png"), loaded once through the texture
// cache. Paths that could leave the root are refused. A name that resolves to
// nothing is logged once and the image draws as a plain rectangle. White() is
// a 1x1 white texture for plain rectangles that must rotate. Sprites stay
// valid while their textures stay loaded. Main thread only.
#pragma once

#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <string_view>

#include "platform/render/Sprite.h"

namespace platform {

class TextureCache;

class SpriteLibrary {
public:
    SpriteLibrary(TextureCache& textures, std::filesystem::path imagesRoot);
    SpriteLibrary(const SpriteLibrary&) = delete;
    SpriteLibrary& operator=(const SpriteLibrary&) = delete;

    // Registers (or replaces) a named sprite.
    void Add(std::string name, const Sprite& sprite);
    // False for an empty name or one that resolves to no image (logged once).
    bool TryFind(std::string_view name, Sprite& out);
    [[nodiscard]] Sprite White();
    [[nodiscard]] TextureCache& Textures() { return _textures; }

private:
    TextureCache& _textures;
    std::filesystem::path _root;
    std::map<std::string, Sprite, std::less<>> _sprites;
    std::set<std::string, std::less<>> _failed;
    Sprite _white;
};

}  // namespace platform
