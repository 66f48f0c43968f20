// The answer a button gives to a finger: it shrinks to the pressed scale while held, springs back
// when released, and on a click pulses (pressed, then normal: 0.2 s), plays the click sound and a
// haptic tick (when the player has vibrations on). Scale steps run in unscaled time, so buttons
// answer while the game is paused. Other code may lock the scale animations (nested). The kinds
// differ only in which buttons they listen to. Template fields, each module's settings coming from
// the buttons' feedback config unless overridden: "overrideScale", "scaleEnabled", "pressedScale"
// ([x, y]), "scaleTargets" (paths; empty: this object), "overrideSound", "soundEnabled", "soundKey",
// "overrideVibration", "vibrationEnabled", "vibrationId".
#pragma once

#include <string>
#include <vector>

#include <glm/vec2.hpp>

#include "menu/ui_kit/ButtonFeedbackModules.h"
#include "platform/core/Event.h"
#include "platform/scene/Component.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/Ref.h"
#include "platform/tween/Tween.h"

namespace platform {
class Button;
class RectTransform;
class Sequence;
class TweenManager;
}  // namespace platform

namespace Dravik::Vibrations {
class VibrationsController;
}

namespace brevok::Menu {

class BaseUIButtonFeedback : public platform::Component {
public:
    static constexpr float StepDuration = 0.1f;

    void Construct(ButtonsFeedbackConfig& config, Dravik::Vibrations::VibrationsController& vibrations,
                   platform::TweenManager& tweens);

    // Clears the click flag, then shrinks to the pressed scale.
    void PlayDownFeedback();
    // Back to 1, unless a click came since the press (its pulse goes on).
    void PlayUpFeedback();
    // The pulse, the sound and the haptic tick, in this order.
    void PlayClickFeedback();
    // The first lock stops a running scale animation where it is.
    void LockScaleAnimations();
    // Never below 0; the scale is not touched.
    void UnlockScaleAnimations();
    void SetScaleAnimationsLockedState(bool isLocked, bool resetScaleToDefaultOnLock = false);

    [[nodiscard]] bool IsScaleEnabled() const { return _scaleFeedbackModuleData.IsEnabled(); }
    [[nodiscard]] bool IsSoundEnabled() const { return _soundFeedbackModuleData.IsEnabled(); }
    // Also needs the vibration service and the player's vibrations on.
    [[nodiscard]] bool IsVibrationEnabled() const;
    [[nodiscard]] bool IsScaleAnimationsLocked() const { return _scaleAnimationsLockCounter > 0; }
    [[nodiscard]] int ScaleAnimationsLockCount() const { return _scaleAnimationsLockCounter; }
    [[nodiscard]] const ScaleButtonFeedbackModule& ScaleModule() const { return _scaleFeedbackModuleData; }
    [[nodiscard]] const SoundButtonFeedbackModule& SoundModule() const { return _soundFeedbackModuleData; }
    [[nodiscard]] const VibrationButtonFeedbackModule& VibrationModule() const {
        return _vibrationFeedbackModuleData;
    }

protected:
    template <class T>
    static void RegisterFields(platform::ComponentRegistration<T>& registration) {
        registration.Field("overrideScale", &T::_overrideScale)
            .Field("scaleEnabled", &T::_scaleEnabled)
            .Field("pressedScale", &T::_pressedScale)
            .Field("scaleTargets", &T::_scaleTargets)
            .Field("overrideSound", &T::_overrideSound)
            .Field("soundEnabled", &T::_soundEnabled)
            .Field("soundKey", &T::_soundKey)
            .Field("overrideVibration", &T::_overrideVibration)
            .Field("vibrationEnabled", &T::_vibrationEnabled)
            .Field("vibrationId", &T::_vibrationId);
    }

    // The buttons whose press, release and click drive the feedback.
    [[nodiscard]] virtual std::vector<platform::Button*> ListenedButtons() = 0;
    // Whether press and release count only while their button is interactable.
    [[nodiscard]] virtual bool PressNeedsInteractable() const { return false; }

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    bool _overrideScale = false;
    bool _scaleEnabled = false;
    glm::vec2 _pressedScale{0.95f, 0.95f};
    std::vector<platform::Ref<platform::RectTransform>> _scaleTargets;
    bool _overrideSound = false;
    bool _soundEnabled = false;
    std::string _soundKey = "click";
    bool _overrideVibration = false;
    bool _vibrationEnabled = false;
    Dravik::Vibrations::EVibrationId _vibrationId = Dravik::Vibrations::EVibrationId::SELECTION;

private:
    struct Listened {
        platform::Ref<platform::Button> button;
        platform::SubscriptionId down = 0;
        platform::SubscriptionId up = 0;
        platform::SubscriptionId clicked = 0;
    };

    void Setup();
    void Subscribe();
    void Unsubscribe();
    void SetScale(glm::vec2 scale);
    void Stop(bool complete);
    // One timed group: every scale target to `to` together, starting at `at` in the sequence.
    void AddStep(platform::Sequence& sequence, float at, glm::vec2 to);
    // Steps to `first`, then (for a pulse) to 1; the scale ends exactly at the last target.
    void RunScale(glm::vec2 first, bool backToOne);

    ButtonsFeedbackConfig* _defaultConfig = nullptr;
    Dravik::Vibrations::VibrationsController* _vibrationsController = nullptr;
    platform::TweenManager* _tweens = nullptr;
    ScaleButtonFeedbackModule _scaleFeedbackModuleData;
    SoundButtonFeedbackModule _soundFeedbackModuleData;
    VibrationButtonFeedbackModule _vibrationFeedbackModuleData;
    platform::Tween _scaleTween;
    glm::vec2 _lastTarget{1.0f, 1.0f};
    bool _isClicked = false;
    int _scaleAnimationsLockCounter = 0;
    std::vector<Listened> _listened;
};

}  // namespace brevok::Menu
