/*
 * Drives the stars-store button: its click, a badge that lights when the star balance covers some
 * safe, and a scale bump when a star arrives. The badge follows the currency's change event while
 * the widget is enabled and injected. Each bump has its own cancellation source, linked to the
 * widget's lifetime, so a newer star, disabling or destruction can end it.
 */
#include "albums/ui/screen/UIOpenStarsStoreWidget.h"

#include <algorithm>
#include <cmath>

#include "albums/core/config/AlbumConfigsContainer.h"
#include "albums/core/currency/AlbumStarsCurrencyProvider.h"
#include "economy/currencies/Currency.h"
#include "albums/ui/popups/AlbumsPopupController.h"
#include "albums/ui/anim/UIAlbumParticleEffect.h"
#include "albums/ui/anim/UIStickerPackAnimationUtils.h"
#include "platform/async/OperationCanceledError.h"
#include "platform/core/Log.h"
#include "platform/scene/GameObject.h"
#include "platform/tween/TweenManager.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiSystem.h"

namespace brevok::App::Albums::UI {

void UIOpenStarsStoreWidget::Register(platform::ComponentRegistry& registry,
                                      platform::di::ComponentInjectors& injectors) {
    injectors.Register<UIOpenStarsStoreWidget>(registry, "UIOpenStarsStoreWidget")
        .Field("button", &UIOpenStarsStoreWidget::_openStarsStoreButton)
        .Field("container", &UIOpenStarsStoreWidget::_container)
        .Field("fxTargetPoint", &UIOpenStarsStoreWidget::_fxTargetPoint)
        .Field("notification", &UIOpenStarsStoreWidget::_notificationCanvasGroup)
        .Field("receiveStarFX", &UIOpenStarsStoreWidget::_receiveStarFX)
        .Field("bumpScale", &UIOpenStarsStoreWidget::_bumpScale)
        .Field("bumpDuration", &UIOpenStarsStoreWidget::_bumpDuration)
        .Field("settleDuration", &UIOpenStarsStoreWidget::_settleDuration)
        .Field("bumpEase", &UIOpenStarsStoreWidget::_bumpEase)
        .Field("settleEase", &UIOpenStarsStoreWidget::_settleEase);
}

void UIOpenStarsStoreWidget::Construct(AlbumsPopupController& albumsPopupController,
                                       AlbumConfigsContainer& albumConfigsContainer,
                                       AlbumStarsCurrencyProvider& albumStarsCurrencyProvider,
                                       platform::UiSystem& ui) {
    _albumsPopupController = &albumsPopupController;
    _albumConfigsContainer = &albumConfigsContainer;
    _albumStarsCurrencyProvider = &albumStarsCurrencyProvider;
    _ui = &ui;
    _isInjected = true;
    // Covers enabling before injection; in the opposite order OnEnable subscribes instead.
    if (_isEnabled) {
        SubscribeToCurrency();
    }
}

// Rounds the balance down first, so a fraction never buys anything: 9.9 stars count as 9, which
// covers a price of 9 but not 10. An empty list gives false.
bool UIOpenStarsStoreWidget::IsAnySafeAffordable(std::span<const SafeData> safes, double amount) {
    const double stars = std::floor(amount);
    return std::any_of(safes.begin(), safes.end(),
                       [stars](const SafeData& safe) { return static_cast<double>(safe.Price) <= stars; });
}

void UIOpenStarsStoreWidget::Awake() {
    if (_container.Get() == nullptr) {
        _container = platform::Ref<platform::RectTransform>(&platform::RectTransform::Of(GetGameObject()));
    }
}

void UIOpenStarsStoreWidget::OnEnable() {
    _isEnabled = true;
    // Id 0 stands for "not subscribed", which is why OnDisable sets it back to 0; otherwise the
    // next enable would leave the button without a handler.
    if (platform::Button* button = _openStarsStoreButton.Get(); button != nullptr && _buttonClicked == 0) {
        _buttonClicked = button->Clicked.Subscribe([this] {
            if (_albumsPopupController == nullptr) {
                return;
            }
            try {
                _albumsPopupController->ShowStarsStore();
            } catch (const std::exception& error) {
                platform::Log::Error("UIOpenStarsStoreWidget", "OnOpenStarsStoreClicked", error.what());
            }
        });
    }
    if (_isInjected) {
        SubscribeToCurrency();
    }
}

void UIOpenStarsStoreWidget::OnDisable() {
    _isEnabled = false;
    // The scale is put back because a bump stopped midway would leave the container enlarged when
    // the widget is enabled again.
    StopReceiveFeedback(true);
    if (platform::Button* button = _openStarsStoreButton.Get(); button != nullptr && _buttonClicked != 0) {
        button->Clicked.Unsubscribe(_buttonClicked);
    }
    _buttonClicked = 0;
    UnsubscribeFromCurrency();
}

void UIOpenStarsStoreWidget::OnDestroy() {
    // Leaves the scale alone, as the widget is going away and will not be shown again.
    StopReceiveFeedback(false);
    _lifetime.Cancel();
}

void UIOpenStarsStoreWidget::SubscribeToCurrency() {
    if (_isCurrencySubscribed || _albumStarsCurrencyProvider == nullptr) {
        return;
    }
    _isCurrencySubscribed = true;
    Quenby::Currencies::Currency& stars = _albumStarsCurrencyProvider->Currency();
    _currencyChanged = stars.Changed.Subscribe([this](Quenby::Currencies::Currency&, double amount) { UpdateBadge(amount); });
    // The event reports only later changes, so the first badge state has to be set by hand.
    UpdateBadge(stars.Amount());
}

void UIOpenStarsStoreWidget::UnsubscribeFromCurrency() {
    if (!_isCurrencySubscribed) {
        return;
    }
    _isCurrencySubscribed = false;
    if (_albumStarsCurrencyProvider != nullptr) {
        _albumStarsCurrencyProvider->Currency().Changed.Unsubscribe(_currencyChanged);
    }
}

bool UIOpenStarsStoreWidget::IsBadgeVisible() const {
    const platform::CanvasGroup* badge = _notificationCanvasGroup.Get();
    // UpdateBadge writes just 0 or 1, so the threshold merely tells the two apart without an exact
    // comparison.
    return badge != nullptr && badge->Alpha() > 0.5f;
}

void UIOpenStarsStoreWidget::UpdateBadge(double amount) {
    platform::CanvasGroup* badge = _notificationCanvasGroup.Get();
    if (badge == nullptr || _albumConfigsContainer == nullptr) {
        return;
    }
    badge->SetAlpha(IsAnySafeAffordable(_albumConfigsContainer->SafesDataContainer().Safes(), amount) ? 1.0f : 0.0f);
}

// Where flying stars should land; without a dedicated point this is the container, which Awake
// fills from the widget's own node if the template left it empty.
platform::RectTransform* UIOpenStarsStoreWidget::FXTargetPoint() const {
    return _fxTargetPoint.Get() != nullptr ? _fxTargetPoint.Get() : _container.Get();
}

platform::RectTransform* UIOpenStarsStoreWidget::BumpTarget() const {
    return _container.Get();
}

// Ends the running bump, if there is one; with none running, only the optional scale reset has an
// effect.
void UIOpenStarsStoreWidget::StopReceiveFeedback(bool resetScale) {
    if (_receiveTween.IsActive()) {
        _receiveTween.Kill(false);
    }
    _receiveTween = {};
    if (_receiveCts.has_value()) {
        // Cancel has to come before the reset: the coroutine holds a token from this source and
        // learns through it that it must not start the settle step.
        _receiveCts->Cancel();
        _receiveCts.reset();
    }
    if (resetScale) {
        if (platform::RectTransform* target = BumpTarget()) {
            target->GetGameObject().GetTransform().SetLocalScale(glm::vec2(1.0f));
        }
    }
}

void UIOpenStarsStoreWidget::PlayReceiveStarFeedback() {
    // The scale is kept, so stars in quick succession do not make the container jump: a bump
    // interrupted at 1.1 continues from 1.1.
    StopReceiveFeedback(false);
    _receiveCts.emplace(UIStickerPackAnimationUtils::CreateLinkedCTS(_lifetime.Token()));
    // The particles play on their own; nothing waits for them.
    for (auto& fx : _receiveStarFX) {
        if (UIAlbumParticleEffect* effect = fx.Get()) {
            effect->Play();
        }
    }
    ReceiveFeedback(_receiveCts->Token()).Forget();
}

// Animates from the current scale to the given one and returns when the tween ends. Returns at
// once, without a tween, if cancelled, without a target or not yet injected.
platform::Task<void> UIOpenStarsStoreWidget::ScaleBump(float scale, float duration, platform::Ease ease,
                                                       platform::CancellationToken token) {
    platform::RectTransform* target = BumpTarget();
    if (token.IsCancellationRequested() || target == nullptr || _ui == nullptr) {
        co_return;
    }
    // The tween's callbacks hold this reference instead of the raw pointer, since they may run
    // after the rect is gone; the getter then reports 1 and the setter does nothing.
    platform::Ref<platform::RectTransform> rect(target);
    _receiveTween =
        _ui->Tweens()
            .To([rect] { return rect.Get() != nullptr ? rect->GetGameObject().GetTransform().LocalScale() : glm::vec2(1.0f); },
                [rect](glm::vec2 value) {
                    if (platform::RectTransform* shown = rect.Get()) {
                        shown->GetGameObject().GetTransform().SetLocalScale(value);
                    }
                },
                glm::vec2(scale), duration)
            .SetEase(ease);
    // Awaits a copy, because a newer star may replace the member while this coroutine is
    // suspended.
    platform::Tween tween = _receiveTween;
    co_await UIStickerPackAnimationUtils::AwaitTween(tween, token);
}

platform::Task<void> UIOpenStarsStoreWidget::ReceiveFeedback(platform::CancellationToken token) {
    try {
        // Two steps: up to _bumpScale, then back to 1.0, the size the container rests at. The
        // token is tested in between so that a stopped bump does not begin its second half.
        co_await ScaleBump(_bumpScale, _bumpDuration, _bumpEase, token);
        if (token.IsCancellationRequested()) {
            co_return;
        }
        co_await ScaleBump(1.0f, _settleDuration, _settleEase, token);
        // After a cancellation the member may already hold the next star's tween; clearing it then
        // would leave StopReceiveFeedback unable to kill that one.
        if (!token.IsCancellationRequested()) {
            _receiveTween = {};
        }
    } catch (const platform::OperationCanceledError&) {
        // A newer star or disabling took over.
    }
}

}  // namespace brevok::App::Albums::UI
