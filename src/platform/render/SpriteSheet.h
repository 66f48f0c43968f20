// A list of sprites cut from one texture, addressed by index: the sheet rich
// text's <sprite=N> draws from, and a source of icons and frames.
//
// A value type; its sprites stay valid while the texture stays loaded.
#pragma once

#include <vector>

#include "platform/render/Sprite.h"

namespace platform {

class TextureCache;

class SpriteSheet {
public:
    SpriteSheet() = default;

    // Cells of a columns x rows grid over the whole texture, left to right, top
    // to bottom. An unknown texture or a grid below 1x1 gives an empty sheet.
    static SpriteSheet Grid(const TextureCache& textures, TextureId texture, int columns, int rows);

    // Appends a sprite and returns its index.
    int Add(const Sprite& sprite);
    // False for an index out of range.
    bool TryGet(int index, Sprite& out) const;
    [[nodiscard]] int Count() const { return static_cast<int>(_sprites.size()); }

private:
    std::vector<Sprite> _sprites;
};

}  // namespace platform
