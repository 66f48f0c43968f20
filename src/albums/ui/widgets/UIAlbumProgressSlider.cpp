/*
 * Drives the album bar either at once through SetData or over time through DOSetData, which ends
 * in SetData as well, so the exact final values come from one place. The two share a tween, a
 * cancellation source and a set number. Starting a set stops the running animation, and the number
 * lets a waiting coroutine notice that a later set has replaced it.
 */
#include "albums/ui/widgets/UIAlbumProgressSlider.h"

#include <algorithm>

#include "albums/ui/anim/AlbumsTweensExtensions.h"
#include "albums/ui/anim/UIStickerPackAnimationUtils.h"
#include "platform/async/OperationCanceledError.h"
#include "platform/di/ComponentInjectors.h"
#include "platform/scene/GameObject.h"
#include "platform/tween/TweenManager.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiSystem.h"
#include "platform/ui/UiTweens.h"

namespace brevok::App::Albums::UI {

void UIAlbumProgressSlider::Register(platform::ComponentRegistry& registry,
                                     platform::di::ComponentInjectors&) {
    registry.Register<UIAlbumProgressSlider>("UIAlbumProgressSlider")
        .Field("progressSlider", &UIAlbumProgressSlider::_progressSlider)
        .Field("counterText", &UIAlbumProgressSlider::_counterText)
        .Field("uncompleted", &UIAlbumProgressSlider::_uncompletedCanvasGroup)
        .Field("completed", &UIAlbumProgressSlider::_completedCanvasGroup);
}

float UIAlbumProgressSlider::ProgressOf(int collectedCount, int totalCount) {
    if (totalCount < 1) {
        return 0.0f;
    }
    // The casts come before the division because dividing the ints would drop the fraction: 3 of
    // 12 gives 0.25, not 0. The clamp turns 14 of 12 into 1 and a negative count into 0.
    return std::clamp(static_cast<float>(collectedCount) / static_cast<float>(totalCount), 0.0f, 1.0f);
}

bool UIAlbumProgressSlider::IsCompleted(int collectedCount, int totalCount) {
    // The check on the total keeps an empty album from counting as completed, since 0 of 0 would
    // otherwise pass the comparison.
    return totalCount > 0 && collectedCount >= totalCount;
}

void UIAlbumProgressSlider::Awake() {
    // A template that leaves the field unset can have the Image on the bar's own node. If there is
    // none either, the reference stays null and the setters skip the fill.
    if (_progressSlider.Get() == nullptr) {
        _progressSlider = platform::Ref<platform::Image>(GetGameObject().GetComponent<platform::Image>());
    }
}

// Leaves the shown values where the tween had brought them; the caller is expected to set new
// ones. Cancelling the source ends the wait of the DOSetData that created it, and resetting it
// makes IsAnimating false.
void UIAlbumProgressSlider::StopAnimation() {
    if (_progressTween.IsActive()) {
        _progressTween.Kill();
    }
    _progressTween = {};
    if (_progressCTS.has_value()) {
        _progressCTS->Cancel();
        _progressCTS.reset();
    }
}

void UIAlbumProgressSlider::SetData(int collectedCount, int totalCount) {
    // Raised before the stop, so that an animation woken by the cancellation finds its own number
    // outdated and does not write its values over these.
    ++_setNumber;
    StopAnimation();
    if (platform::Text* counter = _counterText.Get()) {
        counter->SetText(AlbumsTweensExtensions::FormatCounter(collectedCount, totalCount));
    }
    if (platform::Image* slider = _progressSlider.Get()) {
        slider->SetFillAmount(ProgressOf(collectedCount, totalCount));
    }
    const bool completed = IsCompleted(collectedCount, totalCount);
    if (platform::CanvasGroup* group = _uncompletedCanvasGroup.Get()) {
        group->SetAlpha(completed ? 0.0f : 1.0f);
    }
    if (platform::CanvasGroup* group = _completedCanvasGroup.Get()) {
        group->SetAlpha(completed ? 1.0f : 0.0f);
    }
    // This is the one place that stores the count, which the next DOSetData uses as the start of
    // its counter.
    _collectedCount = collectedCount;
}

platform::Task<void> UIAlbumProgressSlider::DOSetData(int collectedCount, int totalCount, float duration,
                                                      platform::Ease progressEase,
                                                      platform::CancellationToken token) {
    // Tested before anything is stopped, so a call with a cancelled token does not interrupt an
    // animation that is already running.
    if (token.IsCancellationRequested()) {
        co_return;
    }
    StopAnimation();
    // Kept to recognise this call after the wait: if it holds 4 and a SetData meanwhile raises the
    // member to 5, the comparison below fails and the newer values stay.
    const int setNumber = ++_setNumber;
    // Linked to the component's lifetime and the caller's token, so either one ends the wait;
    // StopAnimation and OnDisable cancel this source directly.
    _progressCTS.emplace(UIStickerPackAnimationUtils::CreateLinkedCTS(_lifetime.Token(), {token}));
    const platform::CancellationToken animation = _progressCTS->Token();
    platform::UiSystem* ui = platform::UiSystem::Of(GetGameObject());
    if (ui != nullptr) {
        platform::TweenManager& tweens = ui->Tweens();
        _progressTween = tweens.NewSequence();
        if (platform::Text* counter = _counterText.Get()) {
            _progressTween.Join(AlbumsTweensExtensions::CreateCounterTween(
                tweens, *counter, _collectedCount, collectedCount, totalCount, duration, progressEase));
        }
        if (platform::Image* slider = _progressSlider.Get()) {
            _progressTween.Join(AlbumsTweensExtensions::CreateProgressTween(
                tweens, *slider, ProgressOf(collectedCount, totalCount), duration, progressEase));
        }
        // Joined tweens run together and appended ones follow in turn. With a duration of 0.5,
        // counting and filling take the first 0.5, the old look fades out until 1.0 and the
        // completed look fades in until 1.5.
        if (IsCompleted(collectedCount, totalCount)) {
            if (platform::CanvasGroup* group = _uncompletedCanvasGroup.Get()) {
                _progressTween.Append(
                    platform::UiTween::Fade(tweens, *group, 0.0f, duration).SetEase(progressEase));
            }
            if (platform::CanvasGroup* group = _completedCanvasGroup.Get()) {
                _progressTween.Append(
                    platform::UiTween::Fade(tweens, *group, 1.0f, duration).SetEase(progressEase));
            }
        }
        _progressTween.SetUpdate(false);
    }
    // Taken before the wait because the component may be gone when the coroutine resumes; until
    // this has been checked, no member may be touched.
    const std::weak_ptr<const void> life = LifeToken();
    // Cancellation is swallowed rather than passed to the caller, so that the code below still
    // runs and the bar does not stay at a halfway value.
    try {
        co_await UIStickerPackAnimationUtils::AwaitTween(_progressTween, animation);
    } catch (const platform::OperationCanceledError&) {
    }
    if (life.expired()) {
        co_return;
    }
    // A newer set owns the bar now and shows its own values.
    if (setNumber != _setNumber) {
        co_return;
    }
    // Also kills what is left of the tween and clears the source, which ends IsAnimating.
    SetData(collectedCount, totalCount);
}

// Cancels the source but does not reset it: the waiting DOSetData resumes, and its closing SetData
// does the clearing.
void UIAlbumProgressSlider::OnDisable() {
    if (_progressCTS.has_value()) {
        _progressCTS->Cancel();
    }
}

void UIAlbumProgressSlider::OnDestroy() {
    if (_progressTween.IsActive()) {
        _progressTween.Kill();
    }
    // Each animation's source is linked to this one, so cancelling it ends a wait that is still
    // pending.
    _lifetime.Cancel();
}

}  // namespace brevok::App::Albums::UI
