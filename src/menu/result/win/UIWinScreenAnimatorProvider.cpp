/*
 * Builds the show animation as one tween sequence whose callbacks raise the events in a fixed
 * order. Play first resets the look through PrepareToPlay, then appends a step for each part that
 * exists, so a missing part shortens the animation but drops no event. _isPlaying spans from Play
 * to RaiseFinished and lets OnDisable tell whether listeners are still owed the end.
 */
#include "menu/result/win/UIWinScreenAnimatorProvider.h"

#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "platform/tween/Sequence.h"
#include "platform/tween/TweenManager.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/UiTweens.h"

namespace brevok::Menu {

namespace {

// Adds a CanvasGroup to a part that lacks one, so each existing part can be faded. Null comes back
// only for a missing part, and callers then skip it.
platform::CanvasGroup* GroupOf(platform::GameObject* object) {
    if (object == nullptr) {
        return nullptr;
    }
    platform::CanvasGroup* group = object->GetComponent<platform::CanvasGroup>();
    return group != nullptr ? group : &object->AddComponent<platform::CanvasGroup>();
}

}  // namespace

void UIWinScreenAnimatorProvider::Register(platform::ComponentRegistry& registry,
                                           platform::di::ComponentInjectors& injectors) {
    injectors.Register<UIWinScreenAnimatorProvider>(registry, "UIWinScreenAnimatorProvider");
}

void UIWinScreenAnimatorProvider::Construct(platform::TweenManager& tweens) {
    _tweens = &tweens;
}

void UIWinScreenAnimatorProvider::PrepareToPlay(bool simple) {
    // A sequence still running would keep writing alpha over the values set below.
    _sequence.Kill();
    platform::GameObject& root = GetGameObject();
    if (platform::CanvasGroup* rewards = GroupOf(root.Find("rewards"))) {
        rewards->SetAlpha(0.0f);
    }
    if (platform::CanvasGroup* multiply = GroupOf(root.Find("multiply"))) {
        multiply->SetAlpha(0.0f);
        multiply->GetGameObject().SetActive(!simple);
    }
}

void UIWinScreenAnimatorProvider::Play(bool simple) {
    if (_tweens == nullptr) {
        return;
    }
    PrepareToPlay(simple);
    _isPlaying = true;
    platform::GameObject& root = GetGameObject();
    platform::GameObject* ribbon = root.Find("ribbon");
    platform::CanvasGroup* rewards = GroupOf(root.Find("rewards"));
    platform::CanvasGroup* multiply = GroupOf(root.Find("multiply"));
    _sequence = _tweens->NewSequence();
    if (ribbon != nullptr) {
        platform::Transform& transform = ribbon->GetTransform();
        transform.SetLocalScale({2.2f, 2.2f});
        // OutBack overshoots, so the ribbon shrinks from 2.2 to slightly below 1 before it settles
        // at 1.
        _sequence.Append(platform::UiTween::Scale(*_tweens, transform, {1.0f, 1.0f}, 0.35f)
                             .SetEase(platform::Ease::OutBack));
    }
    _sequence.AppendCallback([this] { RaiseRibbonShown(); });
    if (rewards != nullptr) {
        _sequence.Append(platform::UiTween::Fade(*_tweens, *rewards, 1.0f, 0.3f));
    }
    if (multiply != nullptr && !simple) {
        _sequence.Append(platform::UiTween::Fade(*_tweens, *multiply, 1.0f, 0.3f));
    }
    // With all parts present this comes at 0.35 + 0.3 + 0.3 = 0.95 seconds and Finished at 1.35; a
    // simple show skips the last fade, giving 0.65 and 1.05.
    _sequence.AppendCallback([this, simple] { RaiseReadyToShowContinueButton(simple); });
    _sequence.AppendInterval(0.4f);
    _sequence.AppendCallback([this] { RaiseFinished(); });
    _sequence.SetTarget(this);
}

void UIWinScreenAnimatorProvider::RaiseFinished() {
    // Cleared before the event, so a listener that disables this object does not cause a second
    // Finished through OnDisable.
    _isPlaying = false;
    Finished.Invoke();
}

void UIWinScreenAnimatorProvider::OnDisable() {
    // Killed before the end is announced, so the sequence's own last callback cannot announce it
    // again.
    _sequence.Kill();
    if (_isPlaying) {
        RaiseFinished();
    }
}

}  // namespace brevok::Menu
