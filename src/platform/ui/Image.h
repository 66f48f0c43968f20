// Image: a sprite or a plain colour over the node's rectangle.
//
// The sprite comes from code (SetSprite) or from the template's sprite name
// (SpriteLibrary); without one the rectangle is filled with the colour,
// rounded by cornerRadius. Fill methods show a part of the image: horizontal
// and vertical cut the rectangle (and the sprite) from the fill origin,
// radial draws a pie of the colour clockwise or not from the origin (0 top,
// 1 right, 2 bottom, 3 left); the sprite's picture is not cut radially.
// preserveAspect fits the sprite inside the rectangle. Clipping by masks is
// exact for unrotated images; rotated ones are culled when their centre
// leaves the mask. Main thread only.
#pragma once

#include <string>

#include "platform/render/Sprite.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/LayoutElement.h"

namespace platform {

enum class ImageFillMethod { None, Horizontal, Vertical, Radial };

class Image final : public Graphic, public ILayoutElement {
public:
    Image() = default;

    void SetSprite(const Sprite& sprite);
    // Looks the name up in the sprite library when next drawn.
    void SetSpriteName(std::string name);
    [[nodiscard]] const std::string& SpriteName() const { return _spriteName; }
    // The sprite drawn, or an invalid one for a plain rectangle.
    [[nodiscard]] Sprite GetSprite();

    [[nodiscard]] ImageFillMethod FillMethod() const { return _fillMethod; }
    void SetFillMethod(ImageFillMethod method) { _fillMethod = method; }
    // 0..1 (clamped).
    [[nodiscard]] float FillAmount() const { return _fillAmount; }
    void SetFillAmount(float amount);
    [[nodiscard]] int FillOrigin() const { return _fillOrigin; }
    void SetFillOrigin(int origin) { _fillOrigin = origin; }
    void SetFillClockwise(bool clockwise) { _fillClockwise = clockwise; }
    void SetPreserveAspect(bool preserve) { _preserveAspect = preserve; }
    void SetCornerRadius(float radius) { _cornerRadius = radius; }
    // Sizes the rectangle to the sprite's pixels.
    void SetNativeSize();

    void Draw(UiDrawContext& context) override;
    LayoutSizes GetLayoutSizes(RectAxis axis) override;

private:
    friend struct detail::UiFields;

    bool ResolveSprite(SpriteLibrary* library);
    void DrawAxisAligned(UiDrawContext& context, Rect box, Color color);
    void DrawRadial(UiDrawContext& context, const Rect& box, Color color);

    std::string _spriteName;
    Sprite _sprite;
    // The name _sprite was looked up for; a new name is looked up when drawn.
    std::string _resolvedName;
    ImageFillMethod _fillMethod = ImageFillMethod::None;
    float _fillAmount = 1.0f;
    int _fillOrigin = 0;
    bool _fillClockwise = true;
    bool _preserveAspect = false;
    float _cornerRadius = 0.0f;
};

}  // namespace platform
