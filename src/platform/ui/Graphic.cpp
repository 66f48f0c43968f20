/*
 * Supplies the defaults that drawable UI components share: a rectangle, a hit test against it and
 * the final draw colour. Enabling or disabling a graphic marks the layout dirty, since its content
 * may count towards sizes.
 */
#include "platform/ui/Graphic.h"

#include <algorithm>
#include <cmath>

#include "platform/scene/GameObject.h"
#include "platform/ui/LayoutElement.h"
#include "platform/ui/RectTransform.h"

namespace platform {

void Graphic::Awake() {
    (void)GetRectTransform();
}

void Graphic::OnEnable() {
    LayoutElement::MarkLayoutDirty(GetGameObject());
}

void Graphic::OnDisable() {
    LayoutElement::MarkLayoutDirty(GetGameObject());
}

void Graphic::SetAlpha(float alpha) {
    // Rounded to the nearest step: 0.5 gives 127.5 and is stored as 128, while 1.2 is clamped and
    // stored as 255.
    _color.a = static_cast<std::uint8_t>(std::lround(std::clamp(alpha, 0.0f, 1.0f) * 255.0f));
}

RectTransform& Graphic::GetRectTransform() const {
    return RectTransform::Of(GetGameObject());
}

bool Graphic::HitTest(glm::vec2 screenPoint) const {
    return GetRectTransform().ContainsWorldPoint(screenPoint);
}

Color Graphic::DrawColor(const UiDrawContext& context) const {
    return _color.Tinted(_tint).Faded(context.alpha);
}

}  // namespace platform
