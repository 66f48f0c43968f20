// A sprite with the colours it is drawn in: its own colour and a per-renderer material colour.
//
// The drawn colour is the colour times the material colour (white unless set, so it changes
// nothing), times the draw style's colour. The material colour is this renderer's alone: setting
// it tints one sprite while others drawn with the same look keep theirs. A plain value owned by
// the view that draws it; pointers to it stay valid as long as that owner. Main thread only.
#pragma once

#include <glm/vec2.hpp>

#include "platform/render/Color.h"
#include "platform/render/DrawCommand.h"
#include "platform/render/Sprite.h"

namespace platform {

class DrawQueue;

class SpriteRenderer {
public:
    [[nodiscard]] const Sprite& GetSprite() const { return _sprite; }
    void SetSprite(const Sprite& sprite) { _sprite = sprite; }
    [[nodiscard]] Color GetColor() const { return _color; }
    void SetColor(Color color) { _color = color; }
    [[nodiscard]] Color MaterialColor() const { return _materialColor; }
    void SetMaterialColor(Color color) { _materialColor = color; }

    // The colour times the material colour.
    [[nodiscard]] Color DrawColor() const { return _color.Tinted(_materialColor); }
    // Submits the sprite centred at center, size in the style's units, in DrawColor tinted by
    // style.color; a sprite without a texture draws nothing.
    void Draw(DrawQueue& queue, glm::vec2 center, glm::vec2 size, float rotationDegrees,
              const DrawStyle& style) const;

private:
    Sprite _sprite;
    Color _color = Colors::White;
    Color _materialColor = Colors::White;
};

}  // namespace platform
