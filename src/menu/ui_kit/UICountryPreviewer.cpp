/*
 * Tints an image between a pale and a full version of a palette colour. SetPalette derives both
 * ends and passes the last intensity on to SetIntensity, which mixes them and either tweens the
 * image or sets it directly. Channel keeps the results of the colour arithmetic within a byte.
 */
#include "menu/ui_kit/UICountryPreviewer.h"

#include <algorithm>
#include <cmath>

#include "platform/scene/GameObject.h"
#include "platform/tween/TweenManager.h"
#include "platform/ui/Image.h"
#include "platform/ui/UiTweens.h"

namespace brevok::UIKit {
namespace {

std::uint8_t Channel(float value) {
    return static_cast<std::uint8_t>(std::lround(std::clamp(value, 0.0f, 255.0f)));
}

// Keeps 40% of the channel's distance from 255: 55 gives 255 - 0.4 x 200 = 175, 0 gives 153, and
// 255 stays 255.
std::uint8_t Paler(std::uint8_t channel) {
    return Channel(255.0f - 0.4f * (255.0f - static_cast<float>(channel)));
}

std::uint8_t Lerp(std::uint8_t from, std::uint8_t to, float t) {
    return Channel(static_cast<float>(from) + (static_cast<float>(to) - static_cast<float>(from)) * t);
}

}  // namespace

void UICountryPreviewer::Register(platform::ComponentRegistry& registry,
                                  platform::di::ComponentInjectors& injectors) {
    injectors.Register<UICountryPreviewer>(registry, "UICountryPreviewer");
}

void UICountryPreviewer::Awake() {
    _image = GetGameObject().GetComponent<platform::Image>();
}

void UICountryPreviewer::OnDestroy() {
    _colorTween.Kill();
}

void UICountryPreviewer::SetPalette(const Gameplays::ColorPalette& palette) {
    _baseColorMax = palette.Area.Color;
    _baseColorMin = platform::Color{Paler(_baseColorMax.r), Paler(_baseColorMax.g), Paler(_baseColorMax.b),
                                    Paler(_baseColorMax.a)};
    _currentColor = _baseColorMin;
    // The stored intensity is applied again, so a change of palette keeps the level set before it.
    SetIntensity(_currentIntense);
}

void UICountryPreviewer::SetIntensity(float percent) {
    _currentIntense = percent;
    const float t = std::clamp(percent, 0.0f, 1.0f);
    // This is the colour being eased to, so CurrentColor reports the end value at once, even while
    // the image is still on its way or when there is no image.
    _currentColor =
        platform::Color{Lerp(_baseColorMin.r, _baseColorMax.r, t), Lerp(_baseColorMin.g, _baseColorMax.g, t),
                        Lerp(_baseColorMin.b, _baseColorMax.b, t), Lerp(_baseColorMin.a, _baseColorMax.a, t)};
    if (_image == nullptr) {
        return;
    }
    // The earlier tween must end first, or two tweens would write the same image's colour.
    _colorTween.Kill();
    // Before Construct has supplied a tween manager, the colour is set without easing.
    if (_tweens == nullptr) {
        _image->SetColor(_currentColor);
        return;
    }
    _colorTween = platform::UiTween::ColorTo(*_tweens, *_image, _currentColor, ColorDuration);
}

}  // namespace brevok::UIKit
