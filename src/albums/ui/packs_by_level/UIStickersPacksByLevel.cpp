/*
 * Drives one packs-by-wins view: registration, visibility, the instant and the animated progress,
 * and the waits in between. Injection and enabling both end in TryRegister, which registers once
 * both have happened. The animations are coroutines built from two awaitable steps, BumpToAsync
 * and WaitForCompletedAsync, whose bool tells the caller whether to go on. They share
 * _activeLifetime, which ends waits on disable or destruction, and _bumpTween, the handle of the
 * running bump. After a wait, the life token is tested before any member is touched, because the
 * view may have been destroyed during it.
 */
#include "albums/ui/packs_by_level/UIStickersPacksByLevel.h"

#include <string>

#include "albums/core/packs_by_level/StickersPacksByLevelViewConfig.h"
#include "albums/ui/anim/UIStickerPackAnimationUtils.h"
#include "albums/ui/packs_by_level/AsyncAnimatorEventsPerformer.h"
#include "albums/ui/packs_by_level/StickersPacksByLevelViewsRegistry.h"
#include "albums/ui/packs_by_level/UIStickersPacksByLevelProgressWidget.h"
#include "platform/async/OperationCanceledError.h"
#include "platform/di/ComponentInjectors.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiSystem.h"
#include "platform/ui/UiTweens.h"

namespace brevok::App::Albums::StickersPacksByLevel {
void UIStickersPacksByLevel::Register(platform::ComponentRegistry& registry,
                                      platform::di::ComponentInjectors& injectors) {
    injectors.Register<UIStickersPacksByLevel>(registry, "UIStickersPacksByLevel")
        .Field("eventsPerformer", &UIStickersPacksByLevel::_eventsPerformer)
        .Field("containerCanvasGroup", &UIStickersPacksByLevel::_containerCanvasGroup)
        .Field("progressWidget", &UIStickersPacksByLevel::_progressWidget)
        .Field("bumpTarget", &UIStickersPacksByLevel::_bumpTarget);
}

// The registry and config are borrowed, so both must outlive the view. The fields are set before
// TryRegister because it tests _isInjected and then uses _registry.
void UIStickersPacksByLevel::Construct(StickersPacksByLevelViewsRegistry& registry,
                                       const StickersPacksByLevelViewConfig& config) {
    _registry = &registry;
    _config = &config;
    _isInjected = true;
    TryRegister();
}

void UIStickersPacksByLevel::OnEnable() {
    _inEnabled = true;
    // A cancelled source stays cancelled, so without a new one every wait started after
    // re-enabling would end at once. On the first enable nothing is cancelled and the source is
    // kept.
    if (_activeLifetime.IsCancellationRequested()) {
        _activeLifetime = platform::CancellationTokenSource();
    }
    TryRegister();
}

void UIStickersPacksByLevel::OnDisable() {
    _inEnabled = false;
    if (_isInjected && _isRegistered) {
        _isRegistered = false;
        _registry->Unregister(*this);
    }
    // Cancelled first, so an animation waiting on the bump ends instead of going on to its next step.
    _activeLifetime.Cancel();
    StopBumpTween();
}

// Both steps may follow an earlier OnDisable: the bump handle is empty by then, and the scale is
// just set to 1 again.
void UIStickersPacksByLevel::OnDestroy() {
    _activeLifetime.Cancel();
    StopBumpTween();
}

// Called from both Construct and OnEnable, so the order in which they arrive does not matter; the
// call that finds a condition missing, or the view already registered, does nothing.
void UIStickersPacksByLevel::TryRegister() {
    if (!_isInjected || !_inEnabled || _isRegistered) {
        return;
    }
    // Set before the registry is called, so a call that came back here during Register would
    // return at the test above.
    _isRegistered = true;
    _registry->Register(*this);
}

void UIStickersPacksByLevel::Show(const StickersPacksByLevelViewData& viewData) {
    SetVisibleState(true);
    SetViewDataInstant(viewData);
}

void UIStickersPacksByLevel::Hide() {
    SetVisibleState(false);
}

// Only the alpha changes, so hiding neither unregisters the view nor stops its animations. Without
// a container this does nothing and IsVisible stays false.
void UIStickersPacksByLevel::SetVisibleState(bool visible) {
    if (platform::CanvasGroup* group = _containerCanvasGroup.Get()) {
        group->SetAlpha(visible ? 1.0f : 0.0f);
    }
}

bool UIStickersPacksByLevel::IsVisible() const {
    const platform::CanvasGroup* group = _containerCanvasGroup.Get();
    return group != nullptr && group->Alpha() > 0.0f;
}

glm::vec2 UIStickersPacksByLevel::BumpPosition() const {
    platform::GameObject* bump = _bumpTarget.Get();
    if (bump == nullptr) {
        return {0.0f, 0.0f};
    }
    // A UI node gives the centre of its world rectangle, which need not be its transform's
    // position; that position serves only nodes without a RectTransform.
    if (const auto* rect = bump->GetComponent<platform::RectTransform>()) {
        return rect->WorldRect().Center();
    }
    return bump->GetTransform().Position();
}

// With target 5, last 2 and current 4 shows 2, leaving the gain for the animation; last 3 and
// current 1 shows 1. Last 5 and current 1 shows 5, because a count that has reached the target is
// kept.
void UIStickersPacksByLevel::SetViewDataInstant(const StickersPacksByLevelViewData& viewData) {
    int shown = viewData.LastWins();
    if (viewData.CurrentWins() <= viewData.LastWins() && viewData.LastWins() < viewData.TargetWins) {
        shown = viewData.CurrentWins();
    }
    if (UIStickersPacksByLevelProgressWidget* progress = _progressWidget.Get()) {
        progress->SetData(shown, viewData.TargetWins);
    }
}

// Safe to call with no bump running. The scale is reset even then, since a finished upward bump
// leaves the target enlarged with no active tween.
void UIStickersPacksByLevel::StopBumpTween() {
    if (_bumpTween.IsActive()) {
        _bumpTween.Kill();
    }
    _bumpTween = {};
    if (platform::GameObject* bump = _bumpTarget.Get()) {
        bump->GetTransform().SetLocalScale({1.0f, 1.0f});
    }
}

platform::Task<bool> UIStickersPacksByLevel::BumpToAsync(glm::vec2 scale) {
    platform::GameObject* bump = _bumpTarget.Get();
    platform::UiSystem* ui = platform::UiSystem::Of(GetGameObject());
    // Nothing to scale counts as success, so AnimateViewDataAsync still runs the progress bar.
    if (bump == nullptr || ui == nullptr) {
        co_return true;
    }
    const StickersPacksByLevelViewConfig& config =
        _config != nullptr ? *_config : StickersPacksByLevelViewConfig::Default();
    const platform::Tween tween =
        platform::UiTween::Scale(ui->Tweens(), bump->GetTransform(), scale, config.Animations.Bump.Duration);
    _bumpTween = tween;
    // The token and the life token are taken before the wait: afterwards the view may be gone, or
    // _activeLifetime may have been replaced by a disable and re-enable.
    const platform::CancellationToken lifetime = _activeLifetime.Token();
    const std::weak_ptr<const void> life = LifeToken();
    try {
        platform::Task<void> bumped = UI::UIStickerPackAnimationUtils::AwaitTween(tween, lifetime);
        co_await bumped;
    } catch (const platform::OperationCanceledError&) {
        co_return false;
    }
    if (life.expired()) {
        co_return false;
    }
    // Only this call's own tween is cleared; a newer bump started during the wait keeps its
    // handle, so StopBumpTween can still kill it.
    if (_bumpTween == tween) {
        _bumpTween = {};
    }
    co_return true;
}

// A cancelled wait still returns true while the view exists, so PlayBumpAndHideAsync also hides a
// view that was disabled. With no performer it returns true without waiting.
platform::Task<bool> UIStickersPacksByLevel::WaitForCompletedAsync() {
    AsyncAnimatorEventsPerformer* performer = _eventsPerformer.Get();
    if (performer == nullptr) {
        co_return true;
    }
    const platform::CancellationToken lifetime = _activeLifetime.Token();
    const std::weak_ptr<const void> life = LifeToken();
    try {
        platform::Task<void> played =
            performer->WaitForCompletion(std::string(CompletedAnimationEvent), true, lifetime);
        co_await played;
    } catch (const platform::OperationCanceledError&) {
        // Destroyed, or disabled so its animator froze: the view is left as the wait found it.
    }
    co_return !life.expired();
}

platform::Task<void> UIStickersPacksByLevel::AnimateViewDataAsync(StickersPacksByLevelViewData viewData) {
    // Clears what an earlier animation left, so the upward bump starts from scale 1.
    StopBumpTween();
    SetVisibleState(true);
    const StickersPacksByLevelViewConfig& config =
        _config != nullptr ? *_config : StickersPacksByLevelViewConfig::Default();
    // Strength is added to the resting scale: 0.2 on both axes gives (1.2, 1.2).
    const glm::vec2 bumped = glm::vec2(1.0f, 1.0f) + glm::vec2(config.Animations.Bump.Strength);
    platform::Task<bool> up = BumpToAsync(bumped);
    if (!co_await up) {
        co_return;
    }
    if (UIStickersPacksByLevelProgressWidget* progress = _progressWidget.Get()) {
        const std::weak_ptr<const void> life = LifeToken();
        platform::Task<void> counted = progress->AnimateDataAsync(viewData);
        co_await counted;
        // The widget's animation ends normally even when it is stopped, so the view's own state is
        // checked here. The life token comes first because _activeLifetime is a member of the
        // view.
        if (life.expired() || _activeLifetime.IsCancellationRequested()) {
            co_return;
        }
    }
    platform::Task<bool> down = BumpToAsync({1.0f, 1.0f});
    // The result is ignored because no step follows.
    co_await down;
}

platform::Task<void> UIStickersPacksByLevel::PlayBumpAndHideAsync(StickersPacksByLevelViewData) {
    platform::Task<bool> played = WaitForCompletedAsync();
    if (co_await played) {
        Hide();
    }
}

// Writes the current wins straight away, unlike SetViewDataInstant, which may hold back wins not
// yet presented. The wait's result is not needed, as the view stays shown.
platform::Task<void> UIStickersPacksByLevel::ShowAndPlayBumpAsync(StickersPacksByLevelViewData viewData) {
    if (UIStickersPacksByLevelProgressWidget* progress = _progressWidget.Get()) {
        progress->SetData(viewData.CurrentWins(), viewData.TargetWins);
    }
    SetVisibleState(true);
    platform::Task<bool> played = WaitForCompletedAsync();
    co_await played;
}

}  // namespace brevok::App::Albums::StickersPacksByLevel
