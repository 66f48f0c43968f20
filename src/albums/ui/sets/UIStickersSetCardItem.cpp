/*
 * Shows one sticker set as a card and runs its receive animation as a chain of coroutines: zoom
 * in, progress count-up, fade to the completed look when the set is full, zoom back. At most one
 * run is current, held in _progressTween and _progressCTS, and StopReceiveAnimation is the single
 * place that ends it. SetData, ResetData, disabling, destruction and a new run all go through it
 * first, so an old run cannot keep writing over newer state. Every wait listens to a token linked
 * to both the caller and the card's lifetime.
 */
#include "albums/ui/sets/UIStickersSetCardItem.h"

#include <algorithm>

#include "albums/core/config/AlbumsConfig.h"
#include "albums/ui/sets/UIStickersSetInfoItem.h"
#include "albums/ui/sets/UIStickersSetProgressWidget.h"
#include "albums/ui/widgets/UINotifierWidget.h"
#include "albums/ui/anim/UIAlbumParticleEffect.h"
#include "albums/ui/anim/UIStickerPackAnimationUtils.h"
#include "platform/async/OperationCanceledError.h"
#include "platform/scene/GameObject.h"
#include "platform/tween/TweenManager.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiSystem.h"

namespace brevok::App::Albums::UI {

namespace {

bool HasUnviewedUnlockedSticker(const StickersSetRuntimeData& set) {
    const auto& stickers = set.Stickers();
    return std::any_of(stickers.begin(), stickers.end(),
                       [](const StickerRuntimeData& sticker) { return sticker.IsUnlocked && !sticker.IsViewed; });
}

}  // namespace

void UIStickersSetCardItem::Register(platform::ComponentRegistry& registry,
                                     platform::di::ComponentInjectors& injectors) {
    injectors.Register<UIStickersSetCardItem>(registry, "UIStickersSetCardItem")
        .Field("container", &UIStickersSetCardItem::_containerRectTransform)
        .Field("button", &UIStickersSetCardItem::_button)
        .Field("infoItem", &UIStickersSetCardItem::_infoItem)
        .Field("uncompleted", &UIStickersSetCardItem::_uncompletedCanvasGroup)
        .Field("completed", &UIStickersSetCardItem::_completedCanvasGroup)
        .Field("progressWidget", &UIStickersSetCardItem::_progressWidget)
        .Field("notifier", &UIStickersSetCardItem::_uiNotifierWidget)
        .Field("receiveStickerFX", &UIStickersSetCardItem::_receiveStickerFX)
        .Field("zoomValue", &UIStickersSetCardItem::_zoomValue)
        .Field("zoomDuration", &UIStickersSetCardItem::_zoomDuration)
        .Field("duration", &UIStickersSetCardItem::_duration)
        .Field("ease", &UIStickersSetCardItem::_ease);
}

// Showing data works without the UI system, but until this runs ScaleContainer and FadeToCompleted
// return at once, without a tween.
void UIStickersSetCardItem::Construct(platform::UiSystem& ui) {
    _ui = &ui;
}

// Fills in what the template left out: the card's own rect is scaled and its own Button is used.
// The button can still be null when the object has none, and the card then raises no taps.
void UIStickersSetCardItem::Awake() {
    if (_containerRectTransform.Get() == nullptr) {
        _containerRectTransform = platform::Ref<platform::RectTransform>(&platform::RectTransform::Of(GetGameObject()));
    }
    if (_button.Get() == nullptr) {
        _button = platform::Ref<platform::Button>(GetGameObject().GetComponent<platform::Button>());
    }
}

void UIStickersSetCardItem::OnEnable() {
    // A zero _clicked means not subscribed, which keeps a second enable from raising Clicked twice
    // per tap.
    if (platform::Button* button = _button.Get(); button != nullptr && _clicked == 0) {
        _clicked = button->Clicked.Subscribe([this] { Clicked.Invoke(*this); });
    }
}

void UIStickersSetCardItem::OnDisable() {
    if (platform::Button* button = _button.Get(); button != nullptr && _clicked != 0) {
        button->Clicked.Unsubscribe(_clicked);
    }
    // Reset even when the button is already gone, so that the next OnEnable can subscribe again.
    _clicked = 0;
    StopReceiveAnimation(true);
}

void UIStickersSetCardItem::OnDestroy() {
    // The scale is left alone because the object is going away. Cancelling _lifetime then reaches
    // any token still linked to it.
    StopReceiveAnimation(false);
    _lifetime.Cancel();
}

bool UIStickersSetCardItem::IsBadgeVisible() const {
    const UINotifierWidget* notifier = _uiNotifierWidget.Get();
    return notifier != nullptr && notifier->IsVisible();
}

// Kills the tween and cancels the token, so both the motion and the coroutine waiting on it end;
// does nothing when no run is held. With resetScale false the container keeps the scale it has
// reached, which lets a following run zoom on from there: stopped at 1.06, it goes from 1.06 to
// 1.1 without a jump to 1.
void UIStickersSetCardItem::StopReceiveAnimation(bool resetScale) {
    if (_progressTween.IsActive()) {
        _progressTween.Kill(false);
    }
    _progressTween = {};
    if (_progressCTS.has_value()) {
        _progressCTS->Cancel();
        _progressCTS.reset();
    }
    if (resetScale) {
        if (platform::RectTransform* container = _containerRectTransform.Get()) {
            container->GetGameObject().GetTransform().SetLocalScale(glm::vec2(1.0f));
        }
    }
}

void UIStickersSetCardItem::ApplyCompletedLook(bool completed) {
    if (platform::CanvasGroup* group = _uncompletedCanvasGroup.Get()) {
        group->SetAlpha(completed ? 0.0f : 1.0f);
    }
    if (platform::CanvasGroup* group = _completedCanvasGroup.Get()) {
        group->SetAlpha(completed ? 1.0f : 0.0f);
    }
}

void UIStickersSetCardItem::SetData(const StickersSetConfig& config, const StickersSetRuntimeData& data) {
    // Must come before the new values are applied: a bar or fade tween still running would
    // overwrite them on its next step.
    StopReceiveAnimation(true);
    _setConfig = &config;
    _runtimeData = data;
    if (UIStickersSetInfoItem* info = _infoItem.Get()) {
        info->SetData(config);
    }
    UIStickersSetProgressWidget* progress = _progressWidget.Get();
    if (progress != nullptr) {
        progress->SetData(data);
    }
    // The progress widget is asked only after it has received the new data above. Without one the
    // counts decide: 9 unlocked of 9 is completed, 8 of 9 is not, and an empty set (0 of 0) counts
    // as completed.
    ApplyCompletedLook(progress != nullptr ? progress->IsCompleted()
                                           : data.UnlockedStickersCount() >= data.StickersCount());
    if (UINotifierWidget* notifier = _uiNotifierWidget.Get()) {
        notifier->SetVisible(HasUnviewedUnlockedSticker(data));
    }
}

void UIStickersSetCardItem::ResetData() {
    StopReceiveAnimation(true);
    if (UINotifierWidget* notifier = _uiNotifierWidget.Get()) {
        notifier->SetVisible(false);
    }
    _setConfig = nullptr;
    _runtimeData = StickersSetRuntimeData();
    if (UIStickersSetInfoItem* info = _infoItem.Get()) {
        info->ResetData();
    }
    if (UIStickersSetProgressWidget* progress = _progressWidget.Get()) {
        progress->ResetProgress();
    }
}

void UIStickersSetCardItem::UpdateBadgeAnimated() {
    UINotifierWidget* notifier = _uiNotifierWidget.Get();
    if (notifier == nullptr) {
        return;
    }
    // The badge stands for the whole set, so with two new stickers it stays after the first is
    // viewed and fades after the second. Comparing with the current state avoids starting a fade
    // that changes nothing.
    const bool visible = HasUnviewedUnlockedSticker(_runtimeData);
    if (visible != notifier->IsVisible()) {
        notifier->SetVisibleAnimated(visible);
    }
}

void UIStickersSetCardItem::OnStickerViewed(std::string_view stickerId) {
    _runtimeData.SetStickerViewedState(stickerId, true);
    UpdateBadgeAnimated();
}

platform::Task<void> UIStickersSetCardItem::PlayReceiveSticker(StickersSetRuntimeData setRuntimeDataAfterUnlock,
                                                              platform::CancellationToken token) {
    // The particles play on their own; nothing waits for them.
    for (auto& fx : _receiveStickerFX) {
        if (UIAlbumParticleEffect* effect = fx.Get()) {
            effect->Play();
        }
    }
    co_await PlayProgressAnimation(std::move(setRuntimeDataAfterUnlock), token);
}

platform::Task<void> UIStickersSetCardItem::ScaleContainer(float scale, float duration,
                                                          platform::CancellationToken token) {
    platform::RectTransform* container = _containerRectTransform.Get();
    if (token.IsCancellationRequested() || container == nullptr || _ui == nullptr) {
        co_return;
    }
    // The tween's callbacks hold this Ref and not the card, so a step that runs after the rect is
    // destroyed finds null and does nothing.
    platform::Ref<platform::RectTransform> target(container);
    _progressTween = _ui->Tweens()
                         .To([target] { return target.Get() != nullptr ? target->GetGameObject().GetTransform().LocalScale() : glm::vec2(1.0f); },
                             [target](glm::vec2 value) {
                                 if (platform::RectTransform* rect = target.Get()) {
                                     rect->GetGameObject().GetTransform().SetLocalScale(value);
                                 }
                             },
                             glm::vec2(scale), duration)
                         .SetEase(_ease);
    // A local handle for the wait: StopReceiveAnimation may clear or a new run may replace
    // _progressTween in the meantime.
    platform::Tween tween = _progressTween;
    co_await UIStickerPackAnimationUtils::AwaitTween(tween, token);
}

platform::Task<void> UIStickersSetCardItem::FadeToCompleted(float duration, platform::CancellationToken token) {
    if (token.IsCancellationRequested() || _ui == nullptr) {
        co_return;
    }
    platform::Ref<platform::CanvasGroup> uncompleted = _uncompletedCanvasGroup;
    platform::Ref<platform::CanvasGroup> completed = _completedCanvasGroup;
    // Uses the card only while creating the two tweens, before the first co_await. The callbacks
    // kept by the tweens capture just the group, which may be null.
    auto fade = [this, duration](platform::Ref<platform::CanvasGroup> group, float alpha) {
        return _ui->Tweens()
            .To([group] { return group.Get() != nullptr ? group->Alpha() : 0.0f; },
                [group](float value) {
                    if (platform::CanvasGroup* canvas = group.Get()) {
                        canvas->SetAlpha(value);
                    }
                },
                alpha, duration)
            .SetEase(_ease);
    };
    platform::Tween fadeOut = fade(uncompleted, 0.0f);
    platform::Tween fadeIn = fade(completed, 1.0f);
    // The field has room for one tween, so StopReceiveAnimation kills only fadeIn directly;
    // fadeOut is killed by the catch below when the cancelled wait throws.
    _progressTween = fadeIn;
    try {
        co_await UIStickerPackAnimationUtils::AwaitTween(fadeOut, token);
        // Both fades started together with the same duration, so this second wait adds next to
        // nothing to the first.
        co_await UIStickerPackAnimationUtils::AwaitTween(fadeIn, token);
    } catch (const platform::OperationCanceledError&) {
        fadeOut.Kill();
        fadeIn.Kill();
        throw;
    }
}

platform::Task<void> UIStickersSetCardItem::PlayProgressAnimation(StickersSetRuntimeData dataAfterUnlock,
                                                                 platform::CancellationToken token) {
    // Ends the previous run before its token source is replaced below, and keeps the scale so that
    // stickers arriving in quick succession do not make the card snap back.
    StopReceiveAnimation(false);
    // Record and badge are updated before the first wait, so they are right even if the animation
    // is cancelled halfway.
    _runtimeData = dataAfterUnlock;
    UpdateBadgeAnimated();
    _progressCTS.emplace(UIStickerPackAnimationUtils::CreateLinkedCTS(_lifetime.Token(), {token}));
    // A copy of the token, not the field: a newer run puts its own source in _progressCTS, and
    // this run must go on seeing its own cancellation.
    const platform::CancellationToken linked = _progressCTS->Token();
    // After every step the card may be gone (a cancelled step returns or throws): look at the
    // token before touching it again.
    try {
        // With the default settings a set that becomes full takes about 0.12 + 0.35 + 0.35 + 0.12
        // = 0.94 seconds, and one that does not skips the fade and takes about 0.59.
        co_await ScaleContainer(_zoomValue, _zoomDuration, linked);
        if (linked.IsCancellationRequested()) {
            co_return;
        }
        if (UIStickersSetProgressWidget* progress = _progressWidget.Get()) {
            co_await progress->DOSetData(dataAfterUnlock, _duration, _ease, linked);
            if (linked.IsCancellationRequested()) {
                co_return;
            }
        }
        // Fetched again because the widget may have gone during the wait. Completion is judged
        // after DOSetData has passed on the new data; without a progress widget the fade is
        // skipped.
        const UIStickersSetProgressWidget* progress = _progressWidget.Get();
        if (progress != nullptr && progress->IsCompleted()) {
            co_await FadeToCompleted(_duration, linked);
            if (linked.IsCancellationRequested()) {
                co_return;
            }
        }
        co_await ScaleContainer(1.0f, _zoomDuration, linked);
    } catch (const platform::OperationCanceledError&) {
        // Stopped by new data, disabling or the caller: the stop already set the card's look.
    }
}

}  // namespace brevok::App::Albums::UI
