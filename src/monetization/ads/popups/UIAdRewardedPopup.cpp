/*
 * Turns the popup's show event into a task the caller can await. Show prepares _filled and shows
 * the popup; ShowStarted then starts the fill bar, and the end of the bar completes _filled, which
 * lets Show finish. Destruction cancels _filled instead, and the Try calls let whichever comes
 * first decide.
 */
#include "monetization/ads/popups/UIAdRewardedPopup.h"

#include <string>

#include "platform/scene/GameObject.h"
#include "platform/tween/Ease.h"
#include "platform/tween/Tween.h"
#include "platform/tween/TweenManager.h"
#include "platform/ui/Image.h"
#include "platform/ui/Popup.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiSystem.h"
#include "platform/ui/UiTweens.h"

namespace brevok::Modules::Ads {

void UIAdRewardedPopup::Register(platform::ComponentRegistry& registry,
                                 platform::di::ComponentInjectors& injectors) {
    injectors.Register<UIAdRewardedPopup>(registry, POPUP_NAME)
        .Field("fillBar", &UIAdRewardedPopup::_fillBar)
        .Field("softRewardText", &UIAdRewardedPopup::_softRewardText);
}

void UIAdRewardedPopup::Awake() {
    platform::Popup* popup = GetGameObject().GetComponent<platform::Popup>();
    _uiContainer = platform::Ref<platform::Popup>(popup);
    if (popup != nullptr) {
        _subscriptions.Add(popup->ShowStarted, [this] { OnShowStarted(); });
        // The bar stops as soon as hiding begins, so its completion callback does not run on a
        // popup that is going away.
        _subscriptions.Add(popup->HideStarted, [this] { KillFill(); });
    }
}

void UIAdRewardedPopup::OnDestroy() {
    _subscriptions.Clear();
    // The fill's callback captures this, so the tween has to be gone before the component is.
    KillFill();
    _destroyed.Cancel();
}

platform::Task<> UIAdRewardedPopup::Show(float showDuration, int softReward,
                                         platform::CancellationToken token) {
    _showDuration = showDuration;
    _softReward = softReward;
    // A new completion source for each run, made before the popup is shown: OnShowStarted may
    // complete it right away when there is nothing to animate.
    _filled.emplace();
    platform::Task<> filled = _filled->Task();
    GetGameObject().SetActive(true);
    if (platform::Popup* popup = _uiContainer.Get()) {
        popup->Show();
    }
    platform::CancellationRegistration onDestroyed = _destroyed.Token().Register([this] {
        if (_filled) {
            _filled->TrySetCanceled();
        }
    });
    co_await filled;
    // Registered only after the bar is full, so the token has no part in the wait above.
    _hideOnCancel = token.Register([this] { Hide(); });
}

void UIAdRewardedPopup::Hide() {
    if (platform::Popup* popup = _uiContainer.Get()) {
        popup->Hide();
    }
}

void UIAdRewardedPopup::OnShowStarted() {
    if (platform::Text* text = _softRewardText.Get()) {
        text->SetText("+" + std::to_string(_softReward));
    }
    platform::Image* bar = _fillBar.Get();
    platform::UiSystem* ui = platform::UiSystem::Of(GetGameObject());
    // Without a bar, a UI system or a positive duration no tween could ever report completion, so
    // the result is set here; otherwise Show would keep waiting.
    if (bar == nullptr || ui == nullptr || _showDuration <= 0.0f) {
        if (bar != nullptr) {
            bar->SetFillAmount(1.0f);
        }
        if (_filled) {
            _filled->TrySetResult();
        }
        return;
    }
    // Ends a fill left from an earlier run, so two tweens never drive the same bar. With a
    // duration of 2 seconds the linear fill stands at 0.5 after 1 second.
    KillFill();
    bar->SetFillAmount(0.0f);
    platform::UiTween::Fill(ui->Tweens(), *bar, 1.0f, _showDuration)
        .SetEase(platform::Ease::Linear)
        .OnComplete([this] {
            if (_filled) {
                _filled->TrySetResult();
            }
        });
}

void UIAdRewardedPopup::KillFill() {
    platform::Image* bar = _fillBar.Get();
    platform::UiSystem* ui = platform::UiSystem::Of(GetGameObject());
    if (bar != nullptr && ui != nullptr) {
        ui->Tweens().Kill(bar);
    }
}

}  // namespace brevok::Modules::Ads
