/*
 * Writes wins over a target into a counter text and an image's fill, either at once or through a
 * tween sequence. Every new value goes through StopProgressTween first, so a single sequence at
 * most owns the two elements. AnimateDataAsync writes the starting values, builds the sequence and
 * waits on it under _lifetime, which only destruction cancels. Either element may be absent, in
 * which case the other still works.
 */
#include "albums/ui/packs_by_level/UIStickersPacksByLevelProgressWidget.h"

#include "albums/core/packs_by_level/StickersPacksByLevelViewConfig.h"
#include "albums/core/packs_by_level/StickersPacksByLevelViewData.h"
#include "albums/ui/anim/AlbumsTweensExtensions.h"
#include "albums/ui/anim/UIStickerPackAnimationUtils.h"
#include "platform/async/OperationCanceledError.h"
#include "platform/di/ComponentInjectors.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/GameObject.h"
#include "platform/tween/TweenManager.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiSystem.h"

namespace brevok::App::Albums::StickersPacksByLevel {
void UIStickersPacksByLevelProgressWidget::Register(platform::ComponentRegistry& registry,
                                                    platform::di::ComponentInjectors& injectors) {
    injectors.Register<UIStickersPacksByLevelProgressWidget>(registry, "UIStickersPacksByLevelProgressWidget")
        .Field("progressSlider", &UIStickersPacksByLevelProgressWidget::_progressSlider)
        .Field("counterText", &UIStickersPacksByLevelProgressWidget::_counterText);
}

void UIStickersPacksByLevelProgressWidget::Construct(const StickersPacksByLevelViewConfig& config) {
    _config = &config;
}

// The casts avoid integer division: 2 of 5 gives 0.4, not 0. The result is not clamped here, so 5
// of 3 gives about 1.67.
float UIStickersPacksByLevelProgressWidget::ProgressOf(int currentWins, int targetWins) {
    if (targetWins < 1) {
        return 0.0f;
    }
    return static_cast<float>(currentWins) / static_cast<float>(targetWins);
}

// The tween is stopped before writing, or its next update would overwrite the new values.
void UIStickersPacksByLevelProgressWidget::SetData(int currentWins, int targetWins) {
    StopProgressTween();
    Write(currentWins, targetWins);
}

void UIStickersPacksByLevelProgressWidget::SetData(const StickersPacksByLevelViewData& viewData) {
    SetData(viewData.CurrentWins(), viewData.TargetWins);
}

// A plain function, not a coroutine: the three numbers are read before it returns, so the caller's
// view data need not outlive the call.
platform::Task<void> UIStickersPacksByLevelProgressWidget::AnimateDataAsync(
    const StickersPacksByLevelViewData& viewData) {
    return AnimateDataAsync(viewData.LastWins(), viewData.CurrentWins(), viewData.TargetWins);
}

platform::Task<void> UIStickersPacksByLevelProgressWidget::AnimateDataAsync(int fromWins, int toWins,
                                                                            int targetWins) {
    StopProgressTween();
    // The progress tween below is given only its end value, so the starting fill has to be in
    // place first. For 2 to 4 of 5 the bar goes from 0.4 to 0.8.
    Write(fromWins, targetWins);
    platform::UiSystem* ui = platform::UiSystem::Of(GetGameObject());
    // Without a UI system there is no tween manager, so the final values are written at once and
    // the caller goes on.
    if (ui == nullptr) {
        Write(toWins, targetWins);
        co_return;
    }
    const StickersPacksByLevelViewConfig& config =
        _config != nullptr ? *_config : StickersPacksByLevelViewConfig::Default();
    platform::TweenManager& tweens = ui->Tweens();
    platform::Sequence sequence = tweens.NewSequence();
    if (platform::Text* counter = _counterText.Get()) {
        sequence.Join(UI::AlbumsTweensExtensions::CreateCounterTween(
            tweens, *counter, fromWins, toWins, targetWins, config.Animations.Counter.Duration,
            config.Animations.Counter.Ease));
    }
    // Joined rather than appended, so the bar fills while the counter counts, each with its own
    // duration and ease.
    if (platform::Image* slider = _progressSlider.Get()) {
        sequence.Join(UI::AlbumsTweensExtensions::CreateProgressTween(
            tweens, *slider, ProgressOf(toWins, targetWins), config.Animations.Progress.Duration,
            config.Animations.Progress.Ease));
    }
    _progressTween = sequence;
    const platform::CancellationToken lifetime = _lifetime.Token();
    const std::weak_ptr<const void> life = LifeToken();
    try {
        platform::Task<void> played = UI::UIStickerPackAnimationUtils::AwaitTween(sequence, lifetime);
        co_await played;
    } catch (const platform::OperationCanceledError&) {
        // Destroyed: the tween is killed and nothing of the widget is touched any more.
        co_return;
    }
    if (life.expired()) {
        co_return;
    }
    // A later animation may have stored its own sequence during the wait; clearing that one would
    // leave it running out of StopProgressTween's reach.
    if (_progressTween == sequence) {
        _progressTween = {};
    }
}

// The handle is emptied even when the tween has already ended, so IsAnimating is false afterwards.
// The text and fill are not reset here.
void UIStickersPacksByLevelProgressWidget::StopProgressTween() {
    if (_progressTween.IsActive()) {
        _progressTween.Kill();
    }
    _progressTween = {};
}

void UIStickersPacksByLevelProgressWidget::Write(int wins, int targetWins) {
    if (platform::Text* counter = _counterText.Get()) {
        counter->SetText(UI::AlbumsTweensExtensions::FormatCounter(wins, targetWins));
    }
    if (platform::Image* slider = _progressSlider.Get()) {
        slider->SetFillAmount(ProgressOf(wins, targetWins));
    }
}

// _lifetime is left alone because this class never renews it; cancelling it here would end every
// animation after a re-enable at once.
void UIStickersPacksByLevelProgressWidget::OnDisable() {
    StopProgressTween();
}

void UIStickersPacksByLevelProgressWidget::OnDestroy() {
    StopProgressTween();
    _lifetime.Cancel();
}

}  // namespace brevok::App::Albums::StickersPacksByLevel
