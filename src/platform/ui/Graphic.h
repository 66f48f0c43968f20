// Graphic: the base of UI components that draw (Image, Text, HoleMask) and
// that the event system can hit.
//
// A graphic draws its RectTransform's rectangle (added to the object when
// missing) with its colour times its tint (buttons tint their target) times
// the alpha of the canvas groups above it. Raycast targets take pointer
// events for their object and its parents. Draw runs once per frame at the
// end of the frame, inside the canvas's drawing pass; it must not change the
// tree. Main thread only.
#pragma once

#include <glm/vec2.hpp>

#include "platform/render/Color.h"
#include "platform/render/DrawCommand.h"
#include "platform/render/Rect.h"
#include "platform/scene/Component.h"
#include "platform/ui/UiFwd.h"

namespace platform {

class DrawQueue;
class TextSystem;

// What a graphic needs while the canvas draws: the queue, the style that
// places the draw (layer, order, screen space), the inherited alpha and the
// clip rectangle of the masks above it (screen pixels).
struct UiDrawContext {
    DrawQueue* queue = nullptr;
    SpriteLibrary* sprites = nullptr;
    TextSystem* text = nullptr;
    const Localization* localization = nullptr;
    DrawStyle style;
    float alpha = 1.0f;
    bool clipped = false;
    Rect clip;
};

class Graphic : public Component {
public:
    Graphic() = default;

    [[nodiscard]] Color GetColor() const { return _color; }
    void SetColor(Color color) { _color = color; }
    // The colour's own alpha, 0..1.
    [[nodiscard]] float Alpha() const { return _color.a / 255.0f; }
    void SetAlpha(float alpha);
    // Multiplies the colour when drawn; buttons set it for their states.
    [[nodiscard]] Color Tint() const { return _tint; }
    void SetTint(Color tint) { _tint = tint; }
    [[nodiscard]] bool RaycastTarget() const { return _raycastTarget; }
    void SetRaycastTarget(bool target) { _raycastTarget = target; }

    // The node's rectangle; added to the object when missing.
    [[nodiscard]] RectTransform& GetRectTransform() const;

    // Submits the draws of one frame.
    virtual void Draw(UiDrawContext& context) = 0;
    // True when a pointer at this screen point hits the graphic (its rectangle by default).
    [[nodiscard]] virtual bool HitTest(glm::vec2 screenPoint) const;

protected:
    void Awake() override;
    // A graphic that measures its content (text, sprite) takes part in layout.
    void OnEnable() override;
    void OnDisable() override;
    // Colour x tint x inherited alpha.
    [[nodiscard]] Color DrawColor(const UiDrawContext& context) const;

    Color _color = Colors::White;
    Color _tint = Colors::White;
    bool _raycastTarget = true;

private:
    friend struct detail::UiFields;
};

}  // namespace platform
