// The answer a button gives to a finger: it shrinks to the pressed scale while held, springs back
// when released, and on a click pulses (pressed, then normal: 0.2 s), plays the click sound and a
// haptic tick (when the player has vibrations on). Scale steps run in unscaled time, so buttons
// answer while the game is paused. Other code may lock the scale animations (nested). Settings come
// from the buttons' feedback config; field "scaleOverride" (0 = the config's) sets this button's own
// pressed scale. Listens to the Button on its own object.
#pragma once

#include <string>

#include <glm/vec2.hpp>

#include "menu/ui_kit/ButtonsFeedbackConfig.h"
#include "platform/di/ComponentInjectors.h"
#include "platform/scene/Component.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/Ref.h"
#include "platform/tween/Tween.h"

namespace platform {
class Button;
class TweenManager;
}  // namespace platform

namespace Dravik::Vibrations {
class VibrationsController;
}

namespace brevok::Menu {

class UIButtonFeedback final : public platform::Component {
public:
    static constexpr float StepDuration = 0.1f;
    static void Register(platform::ComponentRegistry& registry, platform::di::ComponentInjectors& injectors);

    void Construct(ButtonsFeedbackConfig& config, Dravik::Vibrations::VibrationsController& vibrations,
                   platform::TweenManager& tweens);

    void PlayDownFeedback();
    void PlayUpFeedback();
    void PlayClickFeedback();
    void LockScaleAnimations();
    void UnlockScaleAnimations();
    void SetScaleAnimationsLockedState(bool isLocked, bool resetScaleToDefaultOnLock = false);

    [[nodiscard]] bool IsScaleEnabled() const { return _scale.IsEnabled; }
    [[nodiscard]] bool IsSoundEnabled() const { return _sound.IsEnabled; }
    [[nodiscard]] bool IsVibrationEnabled() const;
    [[nodiscard]] bool IsScaleAnimationsLocked() const { return _scaleAnimationsLockCounter > 0; }
    [[nodiscard]] int ScaleAnimationsLockCount() const { return _scaleAnimationsLockCounter; }

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void Setup();
    void Subscribe();
    void Unsubscribe();
    void SetScale(glm::vec2 scale);
    platform::Tween Step(glm::vec2 to);
    void Stop(bool complete);

    float _scaleOverride = 0.0f;
    ButtonsFeedbackConfig* _config = nullptr;
    Dravik::Vibrations::VibrationsController* _vibrations = nullptr;
    platform::TweenManager* _tweens = nullptr;
    ScaleButtonFeedbackData _scale;
    SoundButtonFeedbackData _sound;
    VibrationButtonFeedbackData _vibration;
    platform::Ref<platform::Button> _button;
    platform::Tween _scaleTween;
    glm::vec2 _lastTarget{1.0f, 1.0f};
    bool _isClicked = false;
    int _scaleAnimationsLockCounter = 0;
    bool _subscribed = false;
    platform::SubscriptionId _down = 0;
    platform::SubscriptionId _up = 0;
    platform::SubscriptionId _clicked = 0;
};

}  // namespace brevok::Menu
