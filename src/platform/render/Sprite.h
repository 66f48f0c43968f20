// A sprite: a texture from the TextureCache and the part of it to draw.
//
// The source rectangle is in texture pixels with the origin at the texture's
// top-left (as the PNG is stored). A default Sprite has no texture and draws
// nothing. Values stay meaningful while the texture stays loaded.
#pragma once

#include <cstdint>

namespace platform {

using TextureId = std::uint32_t;
inline constexpr TextureId NoTexture = 0;

struct PixelRect {
    int x = 0;
    int y = 0;
    int w = 0;
    int h = 0;
    friend bool operator==(const PixelRect&, const PixelRect&) = default;
};

struct Sprite {
    TextureId texture = NoTexture;
    PixelRect source;

    [[nodiscard]] bool IsValid() const { return texture != NoTexture && source.w > 0 && source.h > 0; }
    [[nodiscard]] float Aspect() const {
        return source.h > 0 ? static_cast<float>(source.w) / source.h : 1.0f;
    }
};

}  // namespace platform
