#include "menu/ui_kit/UIButtonFeedback.h"

#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "platform/tween/Sequence.h"
#include "platform/tween/TweenManager.h"
#include "platform/ui/Button.h"
#include "services/audio/AudioWrapper.h"
#include "services/vibrations/VibrationsController.h"

namespace brevok::Menu {

void UIButtonFeedback::Register(platform::ComponentRegistry& registry,
                                platform::di::ComponentInjectors& injectors) {
    injectors.Register<UIButtonFeedback>(registry, "UIButtonFeedback")
        .Field("scaleOverride", &UIButtonFeedback::_scaleOverride);
}

void UIButtonFeedback::Construct(ButtonsFeedbackConfig& config,
                                 Dravik::Vibrations::VibrationsController& vibrations,
                                 platform::TweenManager& tweens) {
    _config = &config;
    _vibrations = &vibrations;
    _tweens = &tweens;
    _button = platform::Ref<platform::Button>(GetGameObject().GetComponent<platform::Button>());
    if (GetGameObject().ActiveInHierarchy()) {
        Setup();
        Subscribe();
    }
}

void UIButtonFeedback::Setup() {
    if (_config == nullptr) {
        return;
    }
    _scale = _config->ScaleFeedbackData().value_or(ScaleButtonFeedbackData{});
    _sound = _config->SoundFeedbackData().value_or(SoundButtonFeedbackData{});
    _vibration = _config->VibrationFeedbackData().value_or(VibrationButtonFeedbackData{});
    if (_scaleOverride > 0.0f) {
        _scale.IsEnabled = true;
        _scale.PressedScale = {_scaleOverride, _scaleOverride};
    }
}

void UIButtonFeedback::OnEnable() {
    if (_config != nullptr) {
        Setup();
        Subscribe();
    }
}

void UIButtonFeedback::OnDisable() {
    Unsubscribe();
    Stop(true);
    SetScale({1.0f, 1.0f});
}

void UIButtonFeedback::OnDestroy() {
    Unsubscribe();
}

void UIButtonFeedback::Subscribe() {
    platform::Button* button = _button.Get();
    if (_subscribed || button == nullptr) {
        return;
    }
    _subscribed = true;
    _down = button->PointerDown.Subscribe([this] {
        if (_button.Get() != nullptr && _button.Get()->IsInteractable()) {
            PlayDownFeedback();
        }
    });
    _up = button->PointerUp.Subscribe([this] {
        if (_button.Get() != nullptr && _button.Get()->IsInteractable()) {
            PlayUpFeedback();
        }
    });
    _clicked = button->Clicked.Subscribe([this] { PlayClickFeedback(); });
}

void UIButtonFeedback::Unsubscribe() {
    platform::Button* button = _button.Get();
    if (!_subscribed || button == nullptr) {
        _subscribed = false;
        return;
    }
    _subscribed = false;
    button->PointerDown.Unsubscribe(_down);
    button->PointerUp.Unsubscribe(_up);
    button->Clicked.Unsubscribe(_clicked);
}

bool UIButtonFeedback::IsVibrationEnabled() const {
    return _vibration.IsEnabled && _vibrations != nullptr && _vibrations->IsEnabled();
}

void UIButtonFeedback::SetScale(glm::vec2 scale) {
    GetGameObject().GetTransform().SetLocalScale(scale);
}

void UIButtonFeedback::Stop(bool complete) {
    platform::Tween running = _scaleTween;
    _scaleTween = {};
    running.Kill(complete);
}

platform::Tween UIButtonFeedback::Step(glm::vec2 to) {
    platform::Transform* transform = &GetGameObject().GetTransform();
    return _tweens
        ->To([transform] { return transform->LocalScale(); },
             [transform](glm::vec2 value) { transform->SetLocalScale(value); }, to, StepDuration)
        .SetUpdate(true);
}

void UIButtonFeedback::PlayDownFeedback() {
    _isClicked = false;
    if (!IsScaleEnabled() || IsScaleAnimationsLocked() || _tweens == nullptr) {
        return;
    }
    Stop(false);
    SetScale({1.0f, 1.0f});
    _lastTarget = _scale.PressedScale;
    _scaleTween = Step(_lastTarget).OnComplete([this] {
        _scaleTween = {};
        SetScale(_lastTarget);
    });
}

void UIButtonFeedback::PlayUpFeedback() {
    if (!IsScaleEnabled() || IsScaleAnimationsLocked() || _isClicked || _tweens == nullptr) {
        return;
    }
    Stop(false);
    _lastTarget = {1.0f, 1.0f};
    _scaleTween = Step(_lastTarget).OnComplete([this] {
        _scaleTween = {};
        SetScale(_lastTarget);
    });
}

void UIButtonFeedback::PlayClickFeedback() {
    _isClicked = true;
    if (IsScaleEnabled() && !IsScaleAnimationsLocked() && _tweens != nullptr) {
        Stop(false);
        _lastTarget = {1.0f, 1.0f};
        platform::Sequence pulse = _tweens->NewSequence();
        pulse.Append(Step(_scale.PressedScale)).Append(Step(_lastTarget));
        pulse.SetUpdate(true);
        pulse.OnComplete([this] {
            _scaleTween = {};
            SetScale(_lastTarget);
        });
        _scaleTween = pulse;
    }
    if (IsSoundEnabled()) {
        Dravik::Audio::AudioWrapper::PlaySoundAndForget(_sound.SoundKey);
    }
    if (IsVibrationEnabled()) {
        _vibrations->Vibrate(_vibration.VibrationId);
    }
}

void UIButtonFeedback::LockScaleAnimations() {
    if (++_scaleAnimationsLockCounter == 1) {
        Stop(false);
    }
}

void UIButtonFeedback::UnlockScaleAnimations() {
    if (_scaleAnimationsLockCounter > 0) {
        --_scaleAnimationsLockCounter;
    }
}

void UIButtonFeedback::SetScaleAnimationsLockedState(bool isLocked, bool /*resetScaleToDefaultOnLock*/) {
    if (isLocked) {
        LockScaleAnimations();
    } else {
        UnlockScaleAnimations();
    }
}

}  // namespace brevok::Menu
