/*
 * Moves the knob and resizes the two labels, either in one call or over several Update calls.
 * AnimateTo only records the start values and the wanted state; Update blends from them until the
 * eased progress reaches 1. Awake must have found the parts first, and a part that is missing is
 * skipped while the others still move.
 */
#include "battle/partial_move/UIPartialMoveAnimationController.h"

#include <algorithm>

#include "platform/core/Clock.h"
#include "platform/di/ComponentInjectors.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/FindPart.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace brevok::Gameplays {

namespace {

// Fast at first, slow at the end: half of the time gives 1 - 0.5 * 0.5 = 0.75 of the way, and 1
// gives exactly 1.
float EaseOutQuad(float t) {
    return 1.0f - (1.0f - t) * (1.0f - t);
}

}  // namespace

void UIPartialMoveAnimationController::Register(platform::ComponentRegistry& registry,
                                                platform::di::ComponentInjectors& injectors) {
    injectors.Register<UIPartialMoveAnimationController>(registry, "UIPartialMoveAnimationController");
}

// Despite its name, _enabledStateRect is the knob itself, used for both states.
void UIPartialMoveAnimationController::Awake() {
    platform::GameObject& root = GetGameObject();
    _enabledStateRect = platform::Ref<platform::RectTransform>(
        platform::FindPart<platform::RectTransform>(root, "button/knob"));
    _partialMoveActiveText = platform::Ref<platform::Text>(platform::FindPart<platform::Text>(root, "half"));
    _partialMoveInactiveText = platform::Ref<platform::Text>(platform::FindPart<platform::Text>(root, "all"));
}

float UIPartialMoveAnimationController::KnobTarget(bool state) const {
    platform::RectTransform* knob = _enabledStateRect.Get();
    if (state || knob == nullptr || knob->ParentRect() == nullptr) {
        return 0.0f;
    }
    // A 100 wide track with a 40 wide knob gives 60. Without a knob or a parent rect the answer is
    // 0, the same as for half.
    return knob->ParentRect()->Size().x - knob->Size().x;
}

float UIPartialMoveAnimationController::KnobX() const {
    platform::RectTransform* knob = _enabledStateRect.Get();
    return knob != nullptr ? knob->AnchoredPosition().x : 0.0f;
}

void UIPartialMoveAnimationController::ApplyLabels(float activeSize, float inactiveSize) {
    if (platform::Text* text = _partialMoveActiveText.Get()) {
        text->SetFontSize(activeSize);
    }
    if (platform::Text* text = _partialMoveInactiveText.Get()) {
        text->SetFontSize(inactiveSize);
    }
}

void UIPartialMoveAnimationController::SetStateInstant(bool state) {
    // A running animation would otherwise overwrite this state at the next Update.
    Cancel();
    _state = state;
    ApplyLabels(state ? _enabledStateTextFontSize : _disabledStateTextFontSize,
                state ? _disabledStateTextFontSize : _enabledStateTextFontSize);
    if (platform::RectTransform* knob = _enabledStateRect.Get()) {
        knob->SetAnchoredPosition({KnobTarget(state), knob->AnchoredPosition().y});
    }
}

void UIPartialMoveAnimationController::AnimateTo(bool state) {
    Cancel();
    _state = state;
    // Starts from what is on screen, not from the end of the previous state, so reversing halfway
    // causes no jump.
    _fromX = KnobX();
    _fromActive =
        _partialMoveActiveText.Get() ? _partialMoveActiveText->FontSize() : _disabledStateTextFontSize;
    // The fallback for a missing label is never drawn, because ApplyLabels skips that label too.
    _fromInactive =
        _partialMoveInactiveText.Get() ? _partialMoveInactiveText->FontSize() : _disabledStateTextFontSize;
    _elapsed = 0.0f;
    _animating = true;
}

void UIPartialMoveAnimationController::Update() {
    if (!_animating) {
        return;
    }
    // Unscaled time keeps the slide independent of the game speed. Without a clock the whole
    // duration is added, so the animation ends in this one call.
    _elapsed += _clock != nullptr ? _clock->UnscaledDeltaTime() : _animationDuration;
    const float t = EaseOutQuad(std::clamp(_elapsed / _animationDuration, 0.0f, 1.0f));
    const float active = _state ? _enabledStateTextFontSize : _disabledStateTextFontSize;
    const float inactive = _state ? _disabledStateTextFontSize : _enabledStateTextFontSize;
    // After 0.1 of 0.2 seconds t is 0.75, so a label growing from 32 to 44 stands at 41.
    ApplyLabels(_fromActive + (active - _fromActive) * t, _fromInactive + (inactive - _fromInactive) * t);
    if (platform::RectTransform* knob = _enabledStateRect.Get()) {
        // The target is worked out again on every call, so a track whose width changes during the
        // slide is still followed. The y position is left as it is.
        knob->SetAnchoredPosition({_fromX + (KnobTarget(_state) - _fromX) * t, knob->AnchoredPosition().y});
    }
    _animating = t < 1.0f;
}

}  // namespace brevok::Gameplays
