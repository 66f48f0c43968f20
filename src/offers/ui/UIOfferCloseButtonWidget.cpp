/*
 * Drives the close button through tweens that all carry this widget as their target, so one
 * Kill(this) stops the delay, the fade and the icon scaling together. A show resets the button,
 * takes the lock, subscribes to the tap and then fades in at once or after the delay; the end of
 * the fade makes the button interactable and gives the lock back. Hiding and destruction cut that
 * path short.
 */
#include "offers/ui/UIOfferCloseButtonWidget.h"

#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "platform/tween/Sequence.h"
#include "platform/tween/TweenManager.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/UiSystem.h"
#include "platform/ui/UiTweens.h"

namespace brevok::OfferSystem::UI {

void UIOfferCloseButtonWidget::Register(platform::ComponentRegistry& registry) {
    using W = UIOfferCloseButtonWidget;
    registry.Register<W>("UIOfferCloseButtonWidget")
        .Field("closeButton", &W::_closeButton)
        .Field("canvasGroup", &W::_canvasGroup)
        .Field("closeButtonIconTransform", &W::_closeButtonIconTransform)
        .Field("showFirstTimeDelayed", &W::_showFirstTimeDelayed)
        .Field("showEveryTimeDelayed", &W::_showEveryTimeDelayed)
        .Field("showDelay", &W::_showDelay)
        .Field("showDuration", &W::_showDuration)
        .Field("hideDuration", &W::_hideDuration);
}

// With only showFirstTimeDelayed set, the offer's first show waits and its second does not; with
// showEveryTimeDelayed set, both wait.
bool UIOfferCloseButtonWidget::ShouldShowDelayed() const {
    return _showEveryTimeDelayed || (_showFirstTimeDelayed && OfferModel().IsFirstTimeShown());
}

void UIOfferCloseButtonWidget::OnShowStarted() {
    // Tweens left from an earlier show or hide would go on changing the alpha that is reset below.
    if (platform::TweenManager* tweens = Tweens()) {
        tweens->Kill(this);
    }
    if (platform::CanvasGroup* group = _canvasGroup.Get()) {
        group->SetAlpha(0.0f);
    }
    ChangeInteractable(false);
    // The controller counts locks, so this widget must hold no more than one. If a show was cut
    // short before its fade ended, the lock is still held and is not taken again; the single
    // release in OnShowAnimationFinished then balances it.
    if (!_isHoldingBackButtonLock) {
        _isHoldingBackButtonLock = true;
        InvokeChangePopupBackButtonInteractableRequested(false);
    }
    // Dropping the previous subscription first keeps a repeated show from sending two close
    // requests for one tap.
    StopListening();
    if (platform::Button* button = _closeButton.Get()) {
        _clicked = button->Clicked.Subscribe(
            [this] { InvokeClosePopupRequested(UIKit::EOfferPopupCloseReason::CLICKED); });
    }
    platform::TweenManager* tweens = Tweens();
    // The delay needs a tween manager; without one the button appears at once, whatever the flags
    // say.
    if (ShouldShowDelayed() && tweens != nullptr) {
        tweens->NewSequence().AppendInterval(_showDelay).AppendCallback([this] { PlayShowAnimation(); }).SetTarget(this);
    } else {
        PlayShowAnimation();
    }
}

// If the tween manager or the canvas group is missing, the show completes within this call, so the
// back-button lock is released even when nothing can be animated.
void UIOfferCloseButtonWidget::PlayShowAnimation() {
    platform::TweenManager* tweens = Tweens();
    platform::CanvasGroup* group = _canvasGroup.Get();
    if (tweens == nullptr || group == nullptr) {
        if (group != nullptr) {
            group->SetAlpha(1.0f);
        }
        OnShowAnimationFinished();
        return;
    }
    // Completion hangs on the fade alone; the icon is optional and its scaling runs alongside for
    // the same time.
    platform::UiTween::Fade(*tweens, *group, 1.0f, _showDuration)
        .OnComplete([this] { OnShowAnimationFinished(); })
        .SetTarget(this);
    if (platform::GameObject* icon = _closeButtonIconTransform.Get()) {
        platform::UiTween::Scale(*tweens, icon->GetTransform(), {1.0f, 1.0f}, _showDuration).SetTarget(this);
    }
}

void UIOfferCloseButtonWidget::OnShowAnimationFinished() {
    ChangeInteractable(true);
    if (_isHoldingBackButtonLock) {
        _isHoldingBackButtonLock = false;
        InvokeChangePopupBackButtonInteractableRequested(true);
    }
}

// Interaction goes off first, so the button takes no touches while it fades. Killing the tweens
// also cancels a delay still waiting, so a popup hidden during showDelay does not bring its button
// back in.
void UIOfferCloseButtonWidget::OnHideStarted() {
    ChangeInteractable(false);
    if (platform::TweenManager* tweens = Tweens()) {
        // A fade-in still running would fight the fade-out.
        tweens->Kill(this);
        if (platform::CanvasGroup* group = _canvasGroup.Get()) {
            platform::UiTween::Fade(*tweens, *group, 0.0f, _hideDuration).SetTarget(this);
        }
        if (platform::GameObject* icon = _closeButtonIconTransform.Get()) {
            platform::UiTween::Scale(*tweens, icon->GetTransform(), {0.0f, 0.0f}, _hideDuration).SetTarget(this);
        }
    }
    StopListening();
}

void UIOfferCloseButtonWidget::ChangeInteractable(bool isInteractable) {
    if (platform::CanvasGroup* group = _canvasGroup.Get()) {
        group->SetInteractable(isInteractable);
    }
}

// An id of 0 means not subscribed. It is reset even when the button is already gone, so calling
// this again does nothing.
void UIOfferCloseButtonWidget::StopListening() {
    if (platform::Button* button = _closeButton.Get(); button != nullptr && _clicked != 0) {
        button->Clicked.Unsubscribe(_clicked);
    }
    _clicked = 0;
}

// The tween callbacks capture this widget, so none may outlive it.
void UIOfferCloseButtonWidget::OnDestroy() {
    StopListening();
    if (platform::TweenManager* tweens = Tweens()) {
        tweens->Kill(this);
    }
}

platform::TweenManager* UIOfferCloseButtonWidget::Tweens() const {
    platform::UiSystem* ui = platform::UiSystem::Of(GetGameObject());
    return ui != nullptr ? &ui->Tweens() : nullptr;
}

}  // namespace brevok::OfferSystem::UI
