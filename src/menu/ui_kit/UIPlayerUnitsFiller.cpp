/*
 * Eases a layout element's flexible width toward a unit count. Setup colours the image and
 * restarts the width at zero, UpdateCount moves the target, and the width changes only as the
 * owner calls Advance with the frame time.
 */
#include "menu/ui_kit/UIPlayerUnitsFiller.h"

#include <algorithm>

#include "battle/stats/ColorPalette.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/LayoutElement.h"

namespace brevok::UIKit {

void UIPlayerUnitsFiller::Register(platform::ComponentRegistry& registry) {
    registry.Register<UIPlayerUnitsFiller>("UIPlayerUnitsFiller")
        .Field("fillSpeed", &UIPlayerUnitsFiller::_fillSpeed);
}

void UIPlayerUnitsFiller::Awake() {
    _image = GetGameObject().GetComponent<platform::Image>();
    _layoutElement = GetGameObject().GetComponent<platform::LayoutElement>();
}

void UIPlayerUnitsFiller::Setup(const Gameplays::ColorPalette& colorData, int count) {
    // Setup may come before the component has woken, so the lookups are made here if the image is
    // still missing.
    if (_image == nullptr) {
        Awake();
    }
    if (_image != nullptr) {
        _image->SetColor(GetColor(colorData));
    }
    _width = 0.0f;
    if (_layoutElement != nullptr) {
        _layoutElement->SetFlexibleSize(platform::RectAxis::Horizontal, _width);
    }
    UpdateCount(count);
}

void UIPlayerUnitsFiller::Advance(float deltaTime) {
    // At speed 10 a 0.02 s frame covers 0.2 of the gap: toward 50 the width goes 0, 10, 18. The
    // clamp stops a frame longer than 0.1 s from overshooting the target.
    _width += (_targetAmount - _width) * std::clamp(_fillSpeed * deltaTime, 0.0f, 1.0f);
    if (_layoutElement != nullptr) {
        _layoutElement->SetFlexibleSize(platform::RectAxis::Horizontal, _width);
    }
}

platform::Color UIPlayerUnitsFiller::GetColor(const Gameplays::ColorPalette& colorData) {
    return colorData.Area.Color;
}

}  // namespace brevok::UIKit
