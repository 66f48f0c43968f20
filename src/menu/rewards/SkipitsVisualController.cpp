/*
 * Keeps the icon's scale and its canvas group's alpha together and counts the spend effects still
 * playing. PlayFx raises the counter, hides the icon and hands the effects player a callback;
 * OnFxCompleted lowers the counter and decides whether the icon pops back. PlayShow and
 * ChangeSkipitsVisibility both kill the running sequence first, so an old tween can't overwrite
 * the newer state.
 */
#include "menu/rewards/SkipitsVisualController.h"

#include "menu/rewards/SkipitProvider.h"
#include "menu/ui_kit/fx/UIFXPlayer.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "platform/tween/Sequence.h"
#include "platform/tween/TweenManager.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiTweens.h"

namespace brevok::Menu {

SkipitsVisualController::SkipitsVisualController(UIFXPlayer& uiFxPlayer, SkipitProvider& skipitProvider,
                                                 std::string skipitsTemplate,
                                                 platform::RectTransform* rectTransform,
                                                 platform::TweenManager& tweens)
    : _uiFxPlayer(uiFxPlayer),
      _skipitProvider(skipitProvider),
      _skipitsTemplate(std::move(skipitsTemplate)),
      _rectTransform(rectTransform),
      _tweens(tweens) {
    if (rectTransform != nullptr) {
        _canvasGroup = platform::Ref<platform::CanvasGroup>(
            rectTransform->GetGameObject().GetComponent<platform::CanvasGroup>());
    }
}

SkipitsVisualController::~SkipitsVisualController() {
    Dispose();
}

// Tweens from the current scale and alpha, so the pop is only seen if the icon was collapsed
// first; OnFxCompleted does that just before calling.
void SkipitsVisualController::PlayShow() {
    platform::RectTransform* icon = _rectTransform.Get();
    if (icon == nullptr) {
        return;
    }
    _sequence.Kill();
    platform::Transform& transform = icon->GetGameObject().GetTransform();
    platform::Sequence sequence = _tweens.NewSequence();
    sequence.Append(platform::UiTween::Scale(_tweens, transform, {1.0f, 1.0f}, ANIMATION_DURATION)
                        .SetEase(platform::Ease::OutBack));
    if (platform::CanvasGroup* group = _canvasGroup.Get()) {
        sequence.Join(platform::UiTween::Fade(_tweens, *group, 1.0f, ANIMATION_DURATION));
    }
    sequence.SetUpdate(true).SetTarget(&transform);
    _sequence = sequence;
}

void SkipitsVisualController::ChangeSkipitsVisibility(bool isVisible) {
    _sequence.Kill();
    SetCanvasGroupVisibility(isVisible);
    if (platform::RectTransform* icon = _rectTransform.Get()) {
        const float scale = isVisible ? 1.0f : 0.0f;
        icon->GetGameObject().GetTransform().SetLocalScale({scale, scale});
    }
}

void SkipitsVisualController::SetCanvasGroupVisibility(bool isVisible) {
    if (platform::CanvasGroup* group = _canvasGroup.Get()) {
        group->SetAlpha(isVisible ? 1.0f : 0.0f);
    }
}

// Judged by scale, not alpha: the icon counts as visible as soon as the pop-in lifts its scale
// above 0.
bool SkipitsVisualController::IsIconVisible() const {
    platform::RectTransform* icon = _rectTransform.Get();
    return icon != nullptr && icon->GetGameObject().GetTransform().LocalScale().x > 0.0f;
}

void SkipitsVisualController::PlayFx() {
    ++_lastRequestedFxNumber;
    ChangeSkipitsVisibility(false);
    // The callback shares ownership of the flag, so it can read it after the controller is gone
    // and then leaves `this` untouched.
    auto completed = [this, alive = _alive] {
        if (*alive) {
            OnFxCompleted();
        }
    };
    platform::RectTransform* icon = _rectTransform.Get();
    if (icon == nullptr) {
        // With no icon to play over, the effect ends at once; otherwise the counter would stay
        // raised and FxInFlight would never return to 0.
        completed();
        return;
    }
    _uiFxPlayer.SpawnWithExactPositionAndSize(_skipitsTemplate, *icon, completed);
}

void SkipitsVisualController::OnFxCompleted() {
    if (!_isActive) {
        return;
    }
    // Two quick spends raise the counter to 2. The first completion sees 2, lowers it to 1 and
    // leaves the icon hidden; the second sees 1, lowers it to 0 and may show the icon.
    const bool wasLast = _lastRequestedFxNumber == 1;
    --_lastRequestedFxNumber;
    if (wasLast) {
        ChangeSkipitsVisibility(false);
        if (_skipitProvider.CanSpend()) {
            PlayShow();
        }
    }
}

// Can run twice, from the owner and then from the destructor. The cleared flags stop completions
// that arrive later.
void SkipitsVisualController::Dispose() {
    _sequence.Kill();
    _isActive = false;
    *_alive = false;
}

}  // namespace brevok::Menu
