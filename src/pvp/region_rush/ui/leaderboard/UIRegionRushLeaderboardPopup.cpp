/*
 * Carries a leaderboard popup from its opening to one yes-or-no result. The popup's show and hide
 * events are passed to the widgets in its list: one settles whether this opening has a claim, a
 * drive of the cars, or a drive followed by a claim, and another offers closing when there is
 * nothing to collect. Claim and close presses come back as events and meet in a single closing
 * step, which hides the popup and answers the caller once. Widgets have to be awake and subscribed
 * before the popup starts to show, or they miss the first event.
 */
#include "pvp/region_rush/ui/leaderboard/UIRegionRushLeaderboardPopup.h"

#include <string>

#include "menu/shell/BackButtonWrapper.h"
#include "platform/loop/FrameLoop.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneManager.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Popup.h"
#include "platform/ui/UiSystem.h"
#include "platform/ui/UiTweens.h"
#include "pvp/region_rush/flow/RegionRushProvider.h"
#include "pvp/region_rush/rivals/RegionRushLeaderboardController.h"
#include "pvp/region_rush/ui/RegionRushCanvasGroup.h"
#include "pvp/region_rush/ui/cars/UIRegionRushLeaderboardEntitiesController.h"
#include "pvp/region_rush/windows/IRegionRushPopupController.h"
#include "services/analytics/events/UIContainerAnalyticsHandler.h"

namespace brevok::RegionRush::UI {

void UIRegionRushLeaderboardCollectRewardsController::Register(platform::ComponentRegistry& registry) {
    registry
        .Register<UIRegionRushLeaderboardCollectRewardsController>(
            "UIRegionRushLeaderboardCollectRewardsController")
        .Field("claimButton", &UIRegionRushLeaderboardCollectRewardsController::_claimButton)
        .Field("canvasGroup", &UIRegionRushLeaderboardCollectRewardsController::_canvasGroup);
}

// The state is checked at the moment of the click, so a press that arrives while the group or the
// button is disabled raises nothing.
void UIRegionRushLeaderboardCollectRewardsController::Awake() {
    if (platform::Button* claim = _claimButton.Get()) {
        _clicked = claim->Clicked.Subscribe([this] {
            if (IsInteractable()) {
                RewardButtonClicked.Invoke();
            }
        });
    }
}

void UIRegionRushLeaderboardCollectRewardsController::OnDestroy() {
    if (platform::Button* claim = _claimButton.Get()) {
        claim->Clicked.Unsubscribe(_clicked);
    }
    // A fade still running holds on to the canvas group, so it is ended together with this
    // component.
    if (_fade.IsActive()) {
        _fade.Kill();
    }
}

// A part that is not set does not block: with no group, the button alone decides, and with neither
// the answer is true.
bool UIRegionRushLeaderboardCollectRewardsController::IsInteractable() const {
    const platform::CanvasGroup* group = _canvasGroup.Get();
    const platform::Button* claim = _claimButton.Get();
    return (group == nullptr || group->Interactable()) && (claim == nullptr || claim->IsInteractable());
}

void UIRegionRushLeaderboardCollectRewardsController::ChangeActiveState(bool active) {
    // The fade goes first, otherwise its next step would overwrite the alpha set below.
    if (_fade.IsActive()) {
        _fade.Kill();
    }
    if (platform::CanvasGroup* group = _canvasGroup.Get()) {
        group->SetAlpha(active ? 1.0f : 0.0f);
    }
    ChangeInteractableState(active);
}

// Changes input only and leaves alpha alone, which lets ShowAnimated accept clicks while the group
// is still faint. With raycast blocking off, the hidden group does not catch presses meant for
// what lies under it.
void UIRegionRushLeaderboardCollectRewardsController::ChangeInteractableState(bool interactable) {
    if (platform::CanvasGroup* group = _canvasGroup.Get()) {
        group->SetInteractable(interactable);
        group->SetBlocksRaycasts(interactable);
    }
    if (platform::Button* claim = _claimButton.Get()) {
        claim->SetInteractable(interactable);
    }
}

void UIRegionRushLeaderboardCollectRewardsController::ShowAnimated(float duration) {
    ChangeInteractableState(true);
    platform::CanvasGroup* group = _canvasGroup.Get();
    if (group == nullptr) {
        return;
    }
    platform::UiSystem* ui = platform::UiSystem::Of(GetGameObject());
    // Without a UI system to run the tween, or with a duration of zero or less, the group jumps
    // straight to full alpha.
    if (ui == nullptr || duration <= 0.0f) {
        group->SetAlpha(1.0f);
        return;
    }
    _fade = platform::UiTween::Fade(ui->Tweens(), *group, 1.0f, duration);
}

void UIRegionRushLeaderboardCloseButtonWidget::Register(platform::ComponentRegistry& registry,
                                                        platform::di::ComponentInjectors& injectors) {
    injectors
        .Register<UIRegionRushLeaderboardCloseButtonWidget>(registry,
                                                            "UIRegionRushLeaderboardCloseButtonWidget")
        .Field("closeButton", &UIRegionRushLeaderboardCloseButtonWidget::_closeButton)
        .Field("canvasGroup", &UIRegionRushLeaderboardCloseButtonWidget::_canvasGroup);
}

void UIRegionRushLeaderboardCloseButtonWidget::Construct(RegionRushProvider& provider,
                                                         IRegionRushPopupController& popups,
                                                         Menu::BackButtonWrapper& back) {
    _regionRushProvider = &provider;
    _regionRushPopupController = &popups;
    _backButton = &back;
}

void UIRegionRushLeaderboardCloseButtonWidget::Awake() {
    if (platform::Button* close = _closeButton.Get()) {
        _clicked = close->Clicked.Subscribe([this] { Press(); });
    }
}

void UIRegionRushLeaderboardCloseButtonWidget::OnDestroy() {
    if (platform::Button* close = _closeButton.Get()) {
        close->Clicked.Unsubscribe(_clicked);
    }
    // The back button is not part of this widget, and its handler captures this, so the
    // subscription must not outlive the widget.
    ListenToBack(false);
}

void UIRegionRushLeaderboardCloseButtonWidget::OnShowRequested() {
    // Not before the popup is fully shown.
    ShowCanvasGroup(_canvasGroup.Get(), false);
    ListenToBack(false);
}

// Closing is offered only when no stage reward can be collected; with a reward pending, both the
// button and the back key stay off. A missing provider counts as not closable.
void UIRegionRushLeaderboardCloseButtonWidget::OnShown() {
    const bool shown = _regionRushProvider != nullptr && !_regionRushProvider->CanCollectStageRewards();
    ShowCanvasGroup(_canvasGroup.Get(), shown);
    ListenToBack(shown);
}

// The subscription id doubles as the state, 0 meaning not listening. Repeated calls with the same
// value therefore change nothing, and one back press cannot raise two close requests.
void UIRegionRushLeaderboardCloseButtonWidget::ListenToBack(bool listen) {
    if (_backButton == nullptr) {
        return;
    }
    if (listen && _back == 0) {
        _back = _backButton->BackButtonRaised.Subscribe([this] { Press(); });
    } else if (!listen && _back != 0) {
        _backButton->BackButtonRaised.Unsubscribe(_back);
        _back = 0;
    }
}

// Shared by the button and the back key. While the rules popup is open the press is dropped, so
// the leaderboard does not close underneath it. The group check matters for the back key, which
// does not pass through the button.
void UIRegionRushLeaderboardCloseButtonWidget::Press() {
    if (_regionRushPopupController != nullptr && _regionRushPopupController->IsRulesPopupActive()) {
        return;
    }
    const platform::CanvasGroup* group = _canvasGroup.Get();
    if (group != nullptr && !group->Interactable()) {
        return;
    }
    CloseRequested.Invoke();
}

void UIRegionRushControllerWidget::Register(platform::ComponentRegistry& registry,
                                            platform::di::ComponentInjectors& injectors) {
    injectors.Register<UIRegionRushControllerWidget>(registry, "UIRegionRushControllerWidget")
        .Field("entitiesController", &UIRegionRushControllerWidget::_entitiesController)
        .Field("rewardsController", &UIRegionRushControllerWidget::_rewardsController)
        .Field("carMoveAnimationDuration", &UIRegionRushControllerWidget::_carMoveAnimationDuration)
        .Field("collectRewardsFadeAnimationDuration",
               &UIRegionRushControllerWidget::_collectRewardsFadeAnimationDuration)
        .Field("firstPlaceNotifierAnimationDuration",
               &UIRegionRushControllerWidget::_firstPlaceNotifierAnimationDuration);
}

void UIRegionRushControllerWidget::Construct(RegionRushProvider& provider,
                                             RegionRushLeaderboardController& leaderboard) {
    _regionRushProvider = &provider;
    _leaderboardController = &leaderboard;
}

// At most one of the two claim flags is set. For(true, false) claims at once with no drive;
// For(true, true) drives first and claims afterwards; For(false, true) only drives; For(false,
// false) sets nothing.
RegionRushLeaderboardCase RegionRushLeaderboardCase::For(bool collectable, bool untracked) {
    RegionRushLeaderboardCase result;
    result.ClaimAtShowStart = collectable && !untracked;
    result.HidePlayer = collectable;
    result.DriveWhenShown = untracked;
    result.ClaimAfterDrive = collectable && untracked;
    return result;
}

void UIRegionRushControllerWidget::OnShowRequested() {
    // Construct sets both pointers together, so this check covers the leaderboard controller as
    // well.
    if (_regionRushProvider == nullptr) {
        return;
    }
    // Drops a wait left from an earlier opening, which could otherwise reveal the claim button too
    // early.
    _claimWait = -1.0f;
    const RegionRushLeaderboardCase shown =
        RegionRushLeaderboardCase::For(_regionRushProvider->CanCollectStageRewards(),
                                       _leaderboardController->GetUntrackedLevelsAmount() > 0);
    if (UIRegionRushLeaderboardCollectRewardsController* rewards = _rewardsController.Get()) {
        rewards->ChangeActiveState(shown.ClaimAtShowStart);
    }
    if (UIRegionRushLeaderboardEntitiesController* entities = _entitiesController.Get()) {
        // The last argument is true only for a claim without a drive. When a drive is still to
        // come, false is passed here and OnShown passes HidePlayer along with the drive.
        entities->OnShowRequested(_carMoveAnimationDuration, _firstPlaceNotifierAnimationDuration,
                                  shown.ClaimAtShowStart);
    }
}

void UIRegionRushControllerWidget::OnShown() {
    if (_regionRushProvider == nullptr) {
        return;
    }
    // Read again: the race may have moved while the popup was showing.
    const RegionRushLeaderboardCase shown =
        RegionRushLeaderboardCase::For(_regionRushProvider->CanCollectStageRewards(),
                                       _leaderboardController->GetUntrackedLevelsAmount() > 0);
    UIRegionRushLeaderboardEntitiesController* entities = _entitiesController.Get();
    if (shown.DriveWhenShown && entities != nullptr) {
        entities->OnShown(_carMoveAnimationDuration, _collectRewardsFadeAnimationDuration, shown.HidePlayer);
    }
    // The wait equals the drive's duration, so the claim button starts to appear as the cars
    // finish moving.
    if (shown.ClaimAfterDrive) {
        _claimWait = _carMoveAnimationDuration;
    }
}

// A negative wait means none is running. With a wait of 1.5 and steps of 0.5, the third update
// reaches 0 and shows the button; a wait of 0 passes the guard and fires on the next update. It is
// set back to -1 before the call, so the button is shown once per wait.
void UIRegionRushControllerWidget::Update() {
    if (_claimWait < 0.0f) {
        return;
    }
    _claimWait -= GetScene().Manager().Loop().GetClock().DeltaTime();
    if (_claimWait <= 0.0f) {
        _claimWait = -1.0f;
        if (UIRegionRushLeaderboardCollectRewardsController* rewards = _rewardsController.Get()) {
            rewards->ShowAnimated(_collectRewardsFadeAnimationDuration);
        }
    }
}

void UIRegionRushControllerWidget::OnHidden() {
    // Stops a pending claim from appearing after the popup has closed.
    _claimWait = -1.0f;
    if (UIRegionRushLeaderboardEntitiesController* entities = _entitiesController.Get()) {
        entities->UnsubscribeFromBotLevelChanges();
    }
}

void UIRegionRushLeaderboardPopup::Register(platform::ComponentRegistry& registry,
                                            platform::di::ComponentInjectors& injectors) {
    injectors.Register<UIRegionRushLeaderboardPopup>(registry, "UIRegionRushLeaderboardPopup")
        .Field("leaderboardCollectRewardsController",
               &UIRegionRushLeaderboardPopup::_leaderboardCollectRewardsController)
        .Field("closeButtonWidget", &UIRegionRushLeaderboardPopup::_closeButtonWidget)
        .Field("popupAnalyticsHandler", &UIRegionRushLeaderboardPopup::_popupAnalyticsHandler)
        .Field("widgets", &UIRegionRushLeaderboardPopup::_widgets);
}

void UIRegionRushLeaderboardPopup::Awake() {
    _popup = platform::Ref<platform::Popup>(GetGameObject().GetComponent<platform::Popup>());
    if (platform::Popup* popup = _popup.Get()) {
        _showStarted =
            popup->ShowStarted.Subscribe([this] { ForEachWidget(&UIBaseRegionRushWidget::OnShowRequested); });
        _showFinished =
            popup->ShowFinished.Subscribe([this] { ForEachWidget(&UIBaseRegionRushWidget::OnShown); });
        // Widgets finish their own hiding before outside listeners of Hidden are told.
        _hideFinished = popup->HideFinished.Subscribe([this] {
            ForEachWidget(&UIBaseRegionRushWidget::OnHidden);
            Hidden.Invoke();
        });
    }
    if (UIRegionRushLeaderboardCollectRewardsController* rewards =
            _leaderboardCollectRewardsController.Get()) {
        // The two ways out differ only in the result: a claim reports true, a close request false.
        _claimed = rewards->RewardButtonClicked.Subscribe([this] { Close(true, PlacementClick); });
    }
    if (UIRegionRushLeaderboardCloseButtonWidget* close = _closeButtonWidget.Get()) {
        _closeRequested = close->CloseRequested.Subscribe([this] { Close(false, PlacementClick); });
    }
}

void UIRegionRushLeaderboardPopup::OnDestroy() {
    if (platform::Popup* popup = _popup.Get()) {
        popup->ShowStarted.Unsubscribe(_showStarted);
        popup->ShowFinished.Unsubscribe(_showFinished);
        popup->HideFinished.Unsubscribe(_hideFinished);
    }
    if (UIRegionRushLeaderboardCollectRewardsController* rewards =
            _leaderboardCollectRewardsController.Get()) {
        rewards->RewardButtonClicked.Unsubscribe(_claimed);
    }
    if (UIRegionRushLeaderboardCloseButtonWidget* close = _closeButtonWidget.Get()) {
        close->CloseRequested.Unsubscribe(_closeRequested);
    }
}

// The order matters. Activation lets Awake find the popup and subscribe, and the callback is
// stored before the popup starts to show, because Close does nothing without one.
void UIRegionRushLeaderboardPopup::Show(std::string_view placement, std::function<void(bool)> completed) {
    // A spawned popup starts inactive; its parts wake with it.
    GetGameObject().SetActive(true);
    _completed = std::move(completed);
    if (Dravik::Analytics::UIContainerAnalyticsHandler* analytics = _popupAnalyticsHandler.Get()) {
        analytics->ChangeViewPlacement(std::string(placement));
    }
    if (platform::Popup* popup = _popup.Get()) {
        popup->Show();
    }
}

// Closing from code gives the same false result as the close button, but under a different
// analytics placement.
void UIRegionRushLeaderboardPopup::Hide() {
    Close(false, PlacementTriggered);
}

// The stored callback marks the popup as open, so a second press, or Hide after a claim, returns
// here and the caller gets one answer per Show.
void UIRegionRushLeaderboardPopup::Close(bool result, std::string_view placement) {
    if (!_completed) {
        return;
    }
    if (Dravik::Analytics::UIContainerAnalyticsHandler* analytics = _popupAnalyticsHandler.Get()) {
        analytics->ChangeViewPlacement(std::string(placement));
    }
    if (platform::Popup* popup = _popup.Get()) {
        popup->Hide();
    }
    // The callback is moved out and the member cleared before the call, so the caller may call
    // Show again from inside it without the new callback being wiped. It runs right after Hide is
    // requested; Hidden is the signal that hiding has finished.
    auto completed = std::move(_completed);
    _completed = nullptr;
    completed(result);
}

// Calls the given method on the widgets in list order and skips references that are empty.
void UIRegionRushLeaderboardPopup::ForEachWidget(void (UIBaseRegionRushWidget::*call)()) {
    for (auto& widget : _widgets) {
        if (UIBaseRegionRushWidget* target = widget.Get()) {
            (target->*call)();
        }
    }
}

}  // namespace brevok::RegionRush::UI
