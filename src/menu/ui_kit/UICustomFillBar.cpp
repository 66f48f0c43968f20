/*
 * Shows a value as a bar by sliding an image sideways instead of resizing it. Awake finds the
 * image and notes its width, and Fill turns the value into an offset and, if asked, a gradient
 * colour. Without an image Fill does nothing.
 */
#include "menu/ui_kit/UICustomFillBar.h"

#include <algorithm>
#include <cmath>

#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

namespace brevok::UIKit {

void UICustomFillBar::Register(platform::ComponentRegistry& registry) {
    registry.Register<UICustomFillBar>("UICustomFillBar")
        .Field("fillBar", &UICustomFillBar::_fillBar)
        .Field("useGradient", &UICustomFillBar::_useGradient)
        .Field("gradientStart", &UICustomFillBar::_gradientStart)
        .Field("gradientEnd", &UICustomFillBar::_gradientEnd)
        .Field("fillingLimit", &UICustomFillBar::_fillingLimit);
}

void UICustomFillBar::Awake() {
    // An empty path means the component's own object; a path that finds nothing leaves _image
    // null.
    platform::GameObject* node = _fillBar.empty() ? &GetGameObject() : GetGameObject().Find(_fillBar);
    _image = node != nullptr ? node->GetComponent<platform::Image>() : nullptr;
    if (_image != nullptr) {
        _startWidth = _image->GetRectTransform().Size().x;
    }
}

void UICustomFillBar::Fill(float value) {
    if (_image == nullptr) {
        return;
    }
    if (_startWidth <= 0.0f) {
        // Made before its canvas had a size: the width is known by the first fill.
        _startWidth = _image->GetRectTransform().Size().x;
    }
    // The lower limit must not exceed the upper one, as std::clamp requires. With limits 0.1 and
    // 0.9 and a width of 200, a value of 0.95 is held at 0.9 and the image goes to x = -20.
    const float limited = std::clamp(value, _fillingLimit.x, _fillingLimit.y);
    platform::RectTransform& rect = _image->GetRectTransform();
    const glm::vec2 position = rect.AnchoredPosition();
    rect.SetAnchoredPosition({(std::clamp(limited, 0.0f, 1.0f) - 1.0f) * _startWidth, position.y});
    if (_useGradient) {
        // The colour follows the value itself, not the limited one: 0.95 gives t = 0.05 even where
        // the position stops at 0.9.
        _image->SetColor(GradientAt(1.0f - std::clamp(value, 0.0f, 1.0f)));
    }
}

platform::Color UICustomFillBar::GradientAt(float t) const {
    const float k = std::clamp(t, 0.0f, 1.0f);
    auto mix = [k](std::uint8_t a, std::uint8_t b) {
        // Rounds to the nearest step instead of cutting off: 0 to 255 at k = 0.5 is 127.5 and
        // becomes 128.
        return static_cast<std::uint8_t>(
            std::lround(static_cast<float>(a) + (static_cast<float>(b) - a) * k));
    };
    return platform::Color{mix(_gradientStart.r, _gradientEnd.r), mix(_gradientStart.g, _gradientEnd.g),
                           mix(_gradientStart.b, _gradientEnd.b), mix(_gradientStart.a, _gradientEnd.a)};
}

}  // namespace brevok::UIKit
