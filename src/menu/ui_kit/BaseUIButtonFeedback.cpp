/*
 * Plays scale, sound and vibration feedback in answer to the pointer events of the listened
 * buttons. Setup resolves the settings and Subscribe attaches the handlers, on enable or on
 * injection, whichever comes last; disabling detaches them and restores the normal scale. At most
 * one scale sequence is tracked at a time: each press, release or click stops the current one
 * before starting its own. The click flag links these handlers, keeping a release from cutting off
 * the click's pulse.
 */
#include "menu/ui_kit/BaseUIButtonFeedback.h"

#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "platform/tween/Sequence.h"
#include "platform/tween/TweenManager.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"
#include "services/audio/AudioWrapper.h"
#include "services/vibrations/VibrationsController.h"

namespace brevok::Menu {

void BaseUIButtonFeedback::Construct(ButtonsFeedbackConfig& config,
                                     Dravik::Vibrations::VibrationsController& vibrations,
                                     platform::TweenManager& tweens) {
    _defaultConfig = &config;
    _vibrationsController = &vibrations;
    _tweens = &tweens;
    // Enabled before the injection: set up now.
    if (GetGameObject().ActiveInHierarchy()) {
        Setup();
        Subscribe();
    }
}

// The override flags and template values must be in the modules before their Setup calls, which
// combine them with the shared config. Since this runs on every enable, changed fields take effect
// at the next one.
void BaseUIButtonFeedback::Setup() {
    _scaleFeedbackModuleData._isOverrideData = _overrideScale;
    _scaleFeedbackModuleData._data = ScaleButtonFeedbackData{_scaleEnabled, _pressedScale};
    _scaleFeedbackModuleData._scaleTargets = _scaleTargets;
    _soundFeedbackModuleData._isOverrideData = _overrideSound;
    _soundFeedbackModuleData._data = SoundButtonFeedbackData{_soundEnabled, _soundKey};
    _vibrationFeedbackModuleData._isOverrideData = _overrideVibration;
    _vibrationFeedbackModuleData._data = VibrationButtonFeedbackData{_vibrationEnabled, _vibrationId};
    _scaleFeedbackModuleData.Setup(_defaultConfig);
    _soundFeedbackModuleData.Setup(_defaultConfig);
    _vibrationFeedbackModuleData.Setup(_defaultConfig);
}

void BaseUIButtonFeedback::OnEnable() {
    // Without the config there is nothing to resolve against yet; Construct then does this work
    // once it is injected.
    if (_defaultConfig != nullptr) {
        Setup();
        Subscribe();
    }
}

void BaseUIButtonFeedback::OnDisable() {
    Unsubscribe();
    // Completing may write the sequence's last target, which is the pressed scale for a held
    // button. The reset to 1 therefore comes after it, so the button does not reappear shrunken.
    Stop(true);
    SetScale({1.0f, 1.0f});
}

void BaseUIButtonFeedback::OnDestroy() {
    Unsubscribe();
}

void BaseUIButtonFeedback::Subscribe() {
    // Keeps a second call from attaching the handlers twice, which would double the sound and
    // vibration of each click.
    if (!_listened.empty()) {
        return;
    }
    for (platform::Button* button : ListenedButtons()) {
        if (button == nullptr) {
            continue;
        }
        Listened listened;
        listened.button = platform::Ref<platform::Button>(button);
        // The handlers capture their own Ref, since the local record is gone by the time they run.
        // When interactability matters, a destroyed button counts as not interactable.
        const platform::Ref<platform::Button> ref = listened.button;
        listened.down = button->PointerDown.Subscribe([this, ref] {
            if (!PressNeedsInteractable() || (ref.Get() != nullptr && ref.Get()->IsInteractable())) {
                PlayDownFeedback();
            }
        });
        listened.up = button->PointerUp.Subscribe([this, ref] {
            if (!PressNeedsInteractable() || (ref.Get() != nullptr && ref.Get()->IsInteractable())) {
                PlayUpFeedback();
            }
        });
        // Clicks have no interactability check here, unlike press and release.
        listened.clicked = button->Clicked.Subscribe([this] { PlayClickFeedback(); });
        _listened.push_back(listened);
    }
}

void BaseUIButtonFeedback::Unsubscribe() {
    for (const Listened& listened : _listened) {
        // A button destroyed in the meantime is skipped; its record is still dropped with the
        // rest.
        if (platform::Button* button = listened.button.Get()) {
            button->PointerDown.Unsubscribe(listened.down);
            button->PointerUp.Unsubscribe(listened.up);
            button->Clicked.Unsubscribe(listened.clicked);
        }
    }
    _listened.clear();
}

bool BaseUIButtonFeedback::IsVibrationEnabled() const {
    return _vibrationFeedbackModuleData.IsEnabled() && _vibrationsController != nullptr &&
           _vibrationsController->IsEnabled();
}

void BaseUIButtonFeedback::SetScale(glm::vec2 scale) {
    const auto& targets = _scaleFeedbackModuleData.ScaleTargets();
    if (targets.empty()) {
        GetGameObject().GetTransform().SetLocalScale(scale);
        return;
    }
    for (const auto& target : targets) {
        if (platform::RectTransform* rect = target.Get()) {
            rect->GetGameObject().GetTransform().SetLocalScale(scale);
        }
    }
}

void BaseUIButtonFeedback::Stop(bool complete) {
    platform::Tween running = _scaleTween;
    // The member is emptied before the kill because completion runs the callback set in RunScale,
    // which writes the same member.
    _scaleTween = {};
    running.Kill(complete);
}

void BaseUIButtonFeedback::AddStep(platform::Sequence& sequence, float at, glm::vec2 to) {
    const auto add = [this, &sequence, at, to](platform::Transform* transform) {
        sequence.Insert(at, _tweens->To([transform] { return transform->LocalScale(); },
                                        [transform](glm::vec2 value) { transform->SetLocalScale(value); }, to,
                                        StepDuration));
    };
    const auto& targets = _scaleFeedbackModuleData.ScaleTargets();
    if (targets.empty()) {
        add(&GetGameObject().GetTransform());
        return;
    }
    for (const auto& target : targets) {
        if (platform::RectTransform* rect = target.Get()) {
            add(&rect->GetGameObject().GetTransform());
        }
    }
}

// For a pulse to 0.95, the first step runs from 0 to 0.1 s and the second from 0.1 to 0.2 s, back
// to 1. _lastTarget then holds 1, the value the completion callback applies.
void BaseUIButtonFeedback::RunScale(glm::vec2 first, bool backToOne) {
    platform::Sequence sequence = _tweens->NewSequence();
    AddStep(sequence, 0.0f, first);
    _lastTarget = first;
    if (backToOne) {
        _lastTarget = {1.0f, 1.0f};
        AddStep(sequence, StepDuration, _lastTarget);
    }
    sequence.SetUpdate(true);
    sequence.OnComplete([this] {
        _scaleTween = {};
        SetScale(_lastTarget);
    });
    _scaleTween = sequence;
}

void BaseUIButtonFeedback::PlayDownFeedback() {
    // Cleared ahead of the early return, so a press made while scaling is locked or off still
    // forgets the previous click.
    _isClicked = false;
    if (!IsScaleEnabled() || IsScaleAnimationsLocked() || _tweens == nullptr) {
        return;
    }
    Stop(false);
    // Each press starts from the full size, so a quick second tap does not begin from a
    // half-shrunken button.
    SetScale({1.0f, 1.0f});
    RunScale(_scaleFeedbackModuleData.PressedScale(), false);
}

void BaseUIButtonFeedback::PlayUpFeedback() {
    // If the click arrives before the release, the flag leaves the pulse alone; if the release
    // comes first, the click stops this spring-back and pulses instead.
    if (!IsScaleEnabled() || IsScaleAnimationsLocked() || _isClicked || _tweens == nullptr) {
        return;
    }
    Stop(false);
    RunScale({1.0f, 1.0f}, false);
}

void BaseUIButtonFeedback::PlayClickFeedback() {
    _isClicked = true;
    if (IsScaleEnabled() && !IsScaleAnimationsLocked() && _tweens != nullptr) {
        Stop(false);
        RunScale(_scaleFeedbackModuleData.PressedScale(), true);
    }
    // Sound and vibration ignore the scale lock: a locked button is still heard and felt.
    if (IsSoundEnabled()) {
        Dravik::Audio::AudioWrapper::PlaySoundAndForget(_soundFeedbackModuleData.SoundKey());
    }
    if (IsVibrationEnabled()) {
        _vibrationsController->Vibrate(_vibrationFeedbackModuleData.VibrationId());
    }
}

void BaseUIButtonFeedback::LockScaleAnimations() {
    // Locks are counted, so two locks need two unlocks; only the step from 0 to 1 has an animation
    // to stop.
    if (++_scaleAnimationsLockCounter == 1) {
        Stop(false);
    }
}

void BaseUIButtonFeedback::UnlockScaleAnimations() {
    // A surplus unlock is ignored; a negative count would make the next lock ineffective.
    if (_scaleAnimationsLockCounter > 0) {
        --_scaleAnimationsLockCounter;
    }
}

void BaseUIButtonFeedback::SetScaleAnimationsLockedState(bool isLocked, bool /*resetScaleToDefaultOnLock*/) {
    if (isLocked) {
        LockScaleAnimations();
    } else {
        UnlockScaleAnimations();
    }
}

}  // namespace brevok::Menu
