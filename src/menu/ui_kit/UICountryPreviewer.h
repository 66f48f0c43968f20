// A country's preview image tinted by its owner's palette: the area colour at intensity 1 and a
// paler tint at 0 (per channel, alpha included, 1 - 0.4 x (1 - area)); SetIntensity eases the image
// between them over 0.2 s. The image is the one on the component's own node.
#pragma once

#include "battle/stats/ColorPalette.h"
#include "platform/di/ComponentInjectors.h"
#include "platform/render/Color.h"
#include "platform/scene/Component.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/tween/Tween.h"

namespace platform {
class Image;
class TweenManager;
}  // namespace platform

namespace brevok::UIKit {

class UICountryPreviewer final : public platform::Component {
public:
    static constexpr float ColorDuration = 0.2f;
    static void Register(platform::ComponentRegistry& registry, platform::di::ComponentInjectors& injectors);

    void Construct(platform::TweenManager& tweens) { _tweens = &tweens; }

    void SetPalette(const Gameplays::ColorPalette& palette);
    // percent in [0, 1] (clamped) between the pale and the full tint.
    void SetIntensity(float percent);
    [[nodiscard]] platform::Color CurrentColor() const { return _currentColor; }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    platform::Image* _image = nullptr;
    platform::TweenManager* _tweens = nullptr;
    platform::Tween _colorTween;
    platform::Color _currentColor;
    platform::Color _baseColorMin;
    platform::Color _baseColorMax;
    float _currentIntense = 0.0f;
};

}  // namespace brevok::UIKit
