/*
 * Runs the defeat screen from the moment its View starts showing until it leaves for the menu.
 * Construct keeps the services and subscribes to the view and the button; a show then starts
 * RevealAfterDelay, and a press on continue starts LeaveAfterDelay. Both coroutines wait on tokens
 * of the one source _run, so cancelling it ends whichever is still in its delay. The amount
 * granted during the reveal stays in _rewardAmount, where the continue handler reads it for the
 * coin flight.
 */
#include "menu/result/lose/UILose.h"

#include "battle/levels/LevelsConfigsProvider.h"
#include "menu/result/ILoseScreenController.h"
#include "menu/result/IShowInterstitialOnLevelLoadService.h"
#include "menu/result/ResultScreenControllers.h"
#include "menu/seams/MenuEconomySeams.h"
#include "menu/ui_kit/fx/UIFXCurrencyCollector.h"
#include "menu/ui_kit/fx/UIFXPlayer.h"
#include "platform/async/FrameAwaitables.h"
#include "platform/async/OperationCanceledError.h"
#include "platform/core/Log.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "platform/tween/TweenManager.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiTweens.h"
#include "platform/ui/View.h"

namespace brevok::Menu {

void UILose::Register(platform::ComponentRegistry& registry, platform::di::ComponentInjectors& injectors) {
    injectors.Register<UILose>(registry, "UILose")
        .Field("closeWindowDelay", &UILose::_closeWindowDelay)
        .Field("resourceType", &UILose::_resourceType)
        .Field("placement", &UILose::_placement)
        .Field("continueAdPlacement", &UILose::_continueAdPlacement);
}

void UILose::Construct(IShowInterstitialOnLevelLoadService& interstitials, UIFXPlayer& fxPlayer,
                       Gameplays::LevelsConfigsProvider& levels, ResultScreenControllers& controllers,
                       platform::TweenManager& tweens, IMenuWallet& currencies) {
    _interstitials = &interstitials;
    _currencies = &currencies;
    _fxPlayer = &fxPlayer;
    _levels = &levels;
    _controllers = &controllers;
    _tweens = &tweens;
    platform::GameObject& root = GetGameObject();
    // The view and the button are both optional: without one, its events are simply not subscribed
    // and OnDestroy passes over it.
    if (platform::View* view = root.GetComponent<platform::View>()) {
        _view = platform::Ref<platform::View>(view);
        _shown = view->ShowStarted.Subscribe([this] { OnShowStarted(); });
        _hidden = view->HideStarted.Subscribe([this] { OnHideStarted(); });
    }
    if (platform::GameObject* node = root.Find("panel/continue")) {
        if (platform::Button* button = node->GetComponent<platform::Button>()) {
            _continueButton = platform::Ref<platform::Button>(button);
            _clicked = button->Clicked.Subscribe([this] { OnContinueClicked(); });
        }
    }
}

void UILose::OnDestroy() {
    // A coroutine still in its delay ends in its catch block, which touches no member, instead of
    // going on to use this object.
    _run.Cancel();
    if (platform::View* view = _view.Get()) {
        view->ShowStarted.Unsubscribe(_shown);
        view->HideStarted.Unsubscribe(_hidden);
    }
    if (platform::Button* button = _continueButton.Get()) {
        button->Clicked.Unsubscribe(_clicked);
    }
}

void UILose::SetButtonsActiveState(bool isActive) {
    if (platform::Button* button = _continueButton.Get()) {
        button->SetInteractable(isActive);
    }
}

void UILose::OnShowStarted() {
    // Looked up at each show, as the controller belongs to the current battle. With none the
    // reveal is not started, and the null pointer also keeps OnHideStarted from reporting.
    _loseScreenController = _controllers != nullptr ? _controllers->Lose() : nullptr;
    if (_loseScreenController == nullptr) {
        platform::Log::Error("UILose", "OnShowStarted", "no lose screen controller for this battle");
        return;
    }
    _wasShown = true;
    // Cleared so that nothing granted in an earlier show can be read as this show's reward.
    _rewardAmount = 0;
    SetButtonsActiveState(false);
    if (platform::GameObject* reward = GetGameObject().Find("panel/reward")) {
        reward->SetActive(false);
    }
    _run.Cancel();
    // The old source is cancelled for good, so this show needs a new one; a token of the old
    // source would end the reveal at its delay.
    _run = platform::CancellationTokenSource();
    RevealAfterDelay(_run.Token()).Forget();
}

// Nothing is granted until the delay has passed: cancelled during the wait, it collects no reward
// and leaves the button off. After the delay there is no further await, so enabling the button,
// the grant and the display all happen in one go.
platform::Task<void> UILose::RevealAfterDelay(platform::CancellationToken token) {
    try {
        co_await platform::Delay(_levels != nullptr ? _levels->LevelFinishDelay() : 0.0f,
                                 platform::DelayType::Scaled, token);
    } catch (const platform::OperationCanceledError&) {
        co_return;
    }
    SetButtonsActiveState(true);
    _rewardAmount = _loseScreenController->CollectLoseReward(_resourceType, _placement);
    platform::GameObject& root = GetGameObject();
    // With an amount of 0 the text is left as it was, since its container stays hidden below.
    if (_rewardAmount != 0) {
        if (platform::GameObject* amount = root.Find("panel/reward/amount")) {
            if (auto* text = amount->GetComponent<platform::Text>()) {
                text->SetText(_currencies->FormatPrice(_rewardAmount) + RewardTextSuffix);
            }
        }
    }
    if (platform::GameObject* reward = root.Find("panel/reward")) {
        reward->SetActive(_rewardAmount != 0);
        if (_tweens != nullptr && _rewardAmount != 0) {
            platform::Transform& transform = reward->GetTransform();
            // Starts at a fifth of the full size; OutBack overshoots 1 a little before settling
            // there, which gives the pop.
            transform.SetLocalScale({0.2f, 0.2f});
            platform::UiTween::Scale(*_tweens, transform, {1.0f, 1.0f}, 0.35f)
                .SetEase(platform::Ease::OutBack);
        }
    }
    // Sent after the reward is collected, and also when the amount is 0.
    _loseScreenController->TrackLevelFinishEvent();
}

void UILose::OnContinueClicked() {
    // Turned off first, so that a second press cannot start another coin flight and another
    // LeaveAfterDelay.
    SetButtonsActiveState(false);
    if (_rewardAmount > 0 && _fxPlayer != nullptr) {
        platform::GameObject* coin = GetGameObject().Find("panel/reward/coin");
        // Without a coin part the flight starts from the centre of this object's own rectangle.
        const glm::vec2 from =
            platform::RectTransform::Of(coin != nullptr ? *coin : GetGameObject()).WorldRect().Center();
        _fxPlayer->GetUIFXCurrencyCollector().Play(from, SoftCurrencyId, _rewardAmount);
    }
    // Shares the source with the reveal, so a new show or the destruction of this object during
    // the close delay also calls off the departure.
    LeaveAfterDelay(_run.Token()).Forget();
}

platform::Task<void> UILose::LeaveAfterDelay(platform::CancellationToken token) {
    try {
        co_await platform::Delay(_closeWindowDelay, platform::DelayType::Scaled, token);
    } catch (const platform::OperationCanceledError&) {
        co_return;
    }
    // The request goes in before GoToMenu because it is meant for the menu entry which that call
    // leads to.
    if (_interstitials != nullptr) {
        _interstitials->AddRequestToShow(_continueAdPlacement);
    }
    if (_loseScreenController != nullptr) {
        _loseScreenController->GoToMenu();
    }
}

void UILose::OnHideStarted() {
    // Lowering the flag gives one report for each show that found a controller; a repeated hide
    // sends nothing.
    if (_wasShown && _loseScreenController != nullptr) {
        _wasShown = false;
        _loseScreenController->TrackLevelRewardsEvent();
    }
}

}  // namespace brevok::Menu
