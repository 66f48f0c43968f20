/*
 * Poses a card from a single elapsed time that runs through two phases back to back, first the
 * card and then its title. Show rewinds that time, Update advances it and Apply turns it into
 * scales and alpha, while Prepare stops the run and returns to the pose at zero. Construct has to
 * supply the clock before Update can advance anything.
 */
#include "economy/rewards/ui/UICardAnimationController.h"

#include <algorithm>

#include "platform/core/Clock.h"
#include "platform/scene/GameObject.h"
#include "platform/tween/Ease.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectTransform.h"

namespace project::Rewards {

void UICardAnimationController::Register(platform::ComponentRegistry& registry,
                                         platform::di::ComponentInjectors& injectors) {
    injectors.Register<UICardAnimationController>(registry, "UICardAnimationController")
        .Field("cardScaleDuration", &UICardAnimationController::_cardScaleDuration)
        .Field("pointsCounterScaleDuration", &UICardAnimationController::_pointsCounterScaleDuration);
}

// Ends in Prepare so that the parts just found take the hidden pose; with empty references an
// earlier Prepare had nothing to change.
void UICardAnimationController::Construct(platform::Clock& clock) {
    _clock = &clock;
    platform::GameObject& root = GetGameObject();
    if (platform::GameObject* card = root.Find("card")) {
        _cardRect = platform::Ref<platform::RectTransform>(&platform::RectTransform::Of(*card));
        platform::CanvasGroup* group = card->GetComponent<platform::CanvasGroup>();
        _cardCanvasGroup = platform::Ref<platform::CanvasGroup>(
            group != nullptr ? group : &card->AddComponent<platform::CanvasGroup>());
    }
    if (platform::GameObject* title = root.Find("card/title")) {
        _pointsCounterRect = platform::Ref<platform::RectTransform>(&platform::RectTransform::Of(*title));
    }
    Prepare();
}

void UICardAnimationController::OnEnable() {
    Prepare();
}

// Stops the run without raising ShowAnimationCompleted. The pose stays as it was until OnEnable
// resets it.
void UICardAnimationController::OnDisable() {
    _playing = false;
}

void UICardAnimationController::Setup() {
    Prepare();
}

void UICardAnimationController::Prepare() {
    _playing = false;
    _elapsed = 0.0f;
    Apply();
}

void UICardAnimationController::Show(float speed) {
    _elapsed = 0.0f;
    _playing = true;
    SetAnimationSpeed(speed);
    Apply();
}

// The floor keeps time moving forward: at zero or negative speed the end would never be reached. A
// change in mid-run affects only the frames that follow.
void UICardAnimationController::SetAnimationSpeed(float speed) {
    _speed = std::max(speed, MIN_ANIMATION_SPEED);
}

void UICardAnimationController::Update() {
    if (!_playing || _clock == nullptr) {
        return;
    }
    // At speed 2 a frame of 0.1 s adds 0.2, so the default 0.45 s lasts 0.225 s.
    _elapsed += _clock->DeltaTime() * _speed;
    Apply();
    if (_elapsed >= _cardScaleDuration + _pointsCounterScaleDuration) {
        // Cleared before the event, so a handler that calls Show again does not have its new run
        // stopped here.
        _playing = false;
        ShowAnimationCompleted.Invoke();
    }
}

void UICardAnimationController::Apply() {
    // A duration of zero or less counts as complete at any time, which also avoids a division by
    // zero.
    const auto progress = [](float elapsed, float duration) {
        return duration <= 0.0f ? 1.0f : std::clamp(elapsed / duration, 0.0f, 1.0f);
    };
    const float card = progress(_elapsed, _cardScaleDuration);
    // Negative during the card's phase, which the clamp holds at 0. With the default durations,
    // 0.375 s elapsed gives card 1 and title 0.075 / 0.15 = 0.5.
    const float title = progress(_elapsed - _cardScaleDuration, _pointsCounterScaleDuration);
    if (platform::RectTransform* rect = _cardRect.Get()) {
        // OutBack passes 1 before it settles, which makes the pop. The alpha takes the plain
        // progress instead and so stays within 0 to 1.
        const float scale = platform::EaseValue(platform::Ease::OutBack, card);
        rect->GetGameObject().GetTransform().SetLocalScale({scale, scale});
    }
    if (platform::CanvasGroup* group = _cardCanvasGroup.Get()) {
        group->SetAlpha(card);
    }
    if (platform::RectTransform* rect = _pointsCounterRect.Get()) {
        const float scale = platform::EaseValue(platform::Ease::OutBack, title);
        rect->GetGameObject().GetTransform().SetLocalScale({scale, scale});
    }
}

}  // namespace project::Rewards
