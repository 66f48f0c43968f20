// The small shield icon on a building: shown while the building can hold a shield (placed there, or
// holding ability points). It pops in and out with a scale and fade over its tween duration, or
// switches at once. Its look (alpha, scale, whether its object is on) is read by the shield view's
// drawing. Main thread only; the tween manager outlives the widget.
#pragma once

#include "platform/tween/Tween.h"

namespace platform {
class TweenManager;
}  // namespace platform

namespace brevok::Gameplays::BattleMechanics {

class ShieldIconWidget final {
public:
    // isObjectActive: whether the icon's object starts switched on (it then counts as visible).
    ShieldIconWidget(platform::TweenManager& tweens, float iconTweenDuration, bool isObjectActive);
    ~ShieldIconWidget();
    ShieldIconWidget(const ShieldIconWidget&) = delete;
    ShieldIconWidget& operator=(const ShieldIconWidget&) = delete;

    // Switches the icon on: tweened (from nothing, out-back) when it was hidden, at full size and
    // alpha at once when immediate. Tweened while already visible does nothing.
    void Show(bool isImmediate);
    // Switches the icon off: tweened (in-back) then its object off, or at once when immediate.
    // Tweened while already hidden does nothing.
    void Hide(bool isImmediate);

    [[nodiscard]] bool IsVisible() const { return _isVisible; }
    [[nodiscard]] bool IsObjectActive() const { return _isObjectActive; }
    [[nodiscard]] float Alpha() const { return _alpha; }
    [[nodiscard]] float Scale() const { return _scale; }
    [[nodiscard]] bool IsTweening() const { return _iconTween.IsActive(); }

private:
    void StopTween();

    platform::TweenManager& _tweens;
    float _iconTweenDuration = 0.2f;
    bool _isVisible = false;
    bool _isObjectActive = false;
    float _alpha = 1.0f;
    float _scale = 1.0f;
    platform::Tween _iconTween;
};

}  // namespace brevok::Gameplays::BattleMechanics
