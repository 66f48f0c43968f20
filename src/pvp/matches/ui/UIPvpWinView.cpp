/*
 * Connects the view's show and hide events, the result widgets' requests and the win screen
 * controller. Showing selects a widget and fills it with the prepared rewards, the end of the show
 * has them applied and tracked, and a claim leaves for the menu. The _currentReward fields hold
 * the totals that all these steps pass to the controller, so they must be set before the show
 * finishes. A multiplication replaces them, and the report on hide then carries the multiplied
 * amounts.
 */
#include "pvp/matches/ui/UIPvpWinView.h"

#include "platform/core/Log.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/View.h"
#include "pvp/matches/flow/PvpResultScreens.h"
#include "pvp/matches/flow/PvpWinScreenController.h"
#include "pvp/matches/ui/UIPvpWinResultWidgets.h"
#include "services/analytics/events/CollectorAnalytics.h"

namespace brevok::Pvp::UI {

void UIPvpWinView::Register(platform::ComponentRegistry& registry,
                            platform::di::ComponentInjectors& injectors) {
    injectors.Register<UIPvpWinView>(registry, "UIPvpWinView")
        .Field("resultWithMultiplierWidget", &UIPvpWinView::_resultWithMultiplierWidget)
        .Field("resultWidget", &UIPvpWinView::_resultWidget);
}

void UIPvpWinView::Construct(PvpResultScreens& screens, Dravik::Analytics::CollectorAnalytics* collector) {
    _screens = &screens;
    _collector = collector;
    if (platform::View* view = GetGameObject().GetComponent<platform::View>()) {
        _view = platform::Ref<platform::View>(view);
        _shown = view->ShowStarted.Subscribe([this] { OnShowStarted(); });
        _showFinished = view->ShowFinished.Subscribe([this] { OnShowFinished(); });
        _hidden = view->HideStarted.Subscribe([this] { OnHideStarted(); });
    }
    // Starts with the multiplier widget as current so that the first OnShowStarted deactivates it
    // before choosing. Together with switching off the plain widget here, this keeps both from
    // being visible at once, whichever is active in the scene.
    _currentResultWidget = _resultWithMultiplierWidget.Get();
    if (UIPvpWinResultWidget* plain = _resultWidget.Get()) {
        plain->GetGameObject().SetActive(false);
    }
}

void UIPvpWinView::Start() {
    if (UIPvpWinResultWidget* plain = _resultWidget.Get()) {
        _plainClaim = plain->ClaimRequested.Subscribe([this] { Claim(); });
    }
    if (UIPvpWinResultWithMultiplierWidget* multiplier = _resultWithMultiplierWidget.Get()) {
        _multiplierClaim = multiplier->ClaimRequested.Subscribe([this] { Claim(); });
        _multiplication = multiplier->MultiplicationRequested.Subscribe(
            [this](app::ECostType costType, int cost) { OnMultiplicationRequested(costType, cost); });
    }
}

// Every handler captures this, so each one is removed from the event it was added to. The Refs are
// looked up again because the view or a widget may have been destroyed first.
void UIPvpWinView::OnDestroy() {
    if (platform::View* view = _view.Get()) {
        view->ShowStarted.Unsubscribe(_shown);
        view->ShowFinished.Unsubscribe(_showFinished);
        view->HideStarted.Unsubscribe(_hidden);
    }
    if (UIPvpWinResultWidget* plain = _resultWidget.Get()) {
        plain->ClaimRequested.Unsubscribe(_plainClaim);
    }
    if (UIPvpWinResultWithMultiplierWidget* multiplier = _resultWithMultiplierWidget.Get()) {
        multiplier->ClaimRequested.Unsubscribe(_multiplierClaim);
        multiplier->MultiplicationRequested.Unsubscribe(_multiplication);
    }
}

void UIPvpWinView::OnShowStarted() {
    // Fetched again at each show, since the controller belongs to a battle; one kept from an
    // earlier battle could be stale.
    _pvpWinScreenController = _screens != nullptr ? _screens->Win() : nullptr;
    if (_pvpWinScreenController == nullptr) {
        platform::Log::Error("UIPvpWinView", "OnShowStarted", "no PvP win screen controller for this battle");
        return;
    }
    // Arms the report in OnHideStarted, which clears it again, so one show yields at most one
    // rewards report.
    _wasShown = true;
    if (_currentResultWidget != nullptr) {
        // The old widget goes off before SetupForShow: if the same one is chosen again,
        // deactivating it later could stop the arrow that the setup has just started.
        _currentResultWidget->GetGameObject().SetActive(false);
    }
    UIPvpWinResultWithMultiplierWidget* multiplier = _resultWithMultiplierWidget.Get();
    // The two widget types are siblings, so both branches are cast to the common base to give the
    // conditional one type.
    _currentResultWidget = multiplier != nullptr && multiplier->IsAvailable()
                               ? static_cast<UIBasePvpWinResultWidget*>(multiplier)
                               : static_cast<UIBasePvpWinResultWidget*>(_resultWidget.Get());
    if (_currentResultWidget == nullptr) {
        return;
    }
    _currentResultWidget->SetupForShow();
    _currentResultWidget->GetGameObject().SetActive(true);
    const PvpWinScreenController::RewardsData rewards = _pvpWinScreenController->PrepareRewards();
    // The widget must already be chosen, because these calls write through _currentResultWidget.
    // Each stores its target at once, even while the number on screen is still counting up.
    ChangeRewardSoft(0, rewards.Soft);
    ChangeRewardStars(0, rewards.Stars);
    ChangeRewardBoosters(rewards.Boosters);
    _currentResultWidget->SetButtonsActiveState(true);
}

void UIPvpWinView::OnShowFinished() {
    if (_pvpWinScreenController == nullptr) {
        return;
    }
    const PvpWinScreenController::RewardsData current{_currentRewardSoft, _currentRewardStars,
                                                      _currentRewardBoosters};
    // Takes the stored totals, not the numbers the counters happen to show at this moment.
    _pvpWinScreenController->ApplyBaseRewards(current);
    _pvpWinScreenController->TrackLevelFinishEvent(current);
}

void UIPvpWinView::OnHideStarted() {
    if (!_wasShown || _pvpWinScreenController == nullptr) {
        return;
    }
    _wasShown = false;
    // The multiplier flag is read from the widget here, before any later SetupForShow resets it.
    _pvpWinScreenController->TrackLevelRewardsEvent(
        {_currentRewardSoft, _currentRewardStars, _currentRewardBoosters}, IsMultiplierApplied());
    SetButtonsActiveState(false);
}

// The total is kept even when there is no widget to display it, because the reports and the
// multiplication read the field and not the text.
void UIPvpWinView::ChangeRewardSoft(int from, int to) {
    _currentRewardSoft = to;
    if (_currentResultWidget != nullptr) {
        _currentResultWidget->SetRewardSoft(from, to);
    }
}

void UIPvpWinView::ChangeRewardStars(int from, int to) {
    _currentRewardStars = to;
    if (_currentResultWidget != nullptr) {
        _currentResultWidget->SetRewardStars(from, to);
    }
}

bool UIPvpWinView::IsMultiplierApplied() const {
    return _currentResultWidget != nullptr && _currentResultWidget->IsMultiplierApplied();
}

int UIPvpWinView::GetCurrentRewardMultiplier() const {
    return _currentResultWidget != nullptr ? _currentResultWidget->CurrentRewardMultiplier() : 1;
}

void UIPvpWinView::SetButtonsActiveState(bool isActive) {
    if (_currentResultWidget != nullptr) {
        _currentResultWidget->SetButtonsActiveState(isActive);
    }
}

// Passes the current totals and the multiplier kept by the stopped arrow to the controller, and
// takes its answer as the new totals. The cost type has no influence on the amounts.
void UIPvpWinView::ApplyRewardMultiplier(app::ECostType) {
    if (_pvpWinScreenController == nullptr) {
        return;
    }
    const PvpWinScreenController::RewardsData multiplied = _pvpWinScreenController->ApplyMultiplierRewards(
        {_currentRewardSoft, _currentRewardStars, _currentRewardBoosters}, GetCurrentRewardMultiplier());
    // The old total is passed by value before the field is overwritten, so the counter continues
    // from it: with 40 on screen and 120 answered, it runs from 40 to 120 and 120 is stored.
    ChangeRewardSoft(_currentRewardSoft, multiplied.Soft);
    ChangeRewardStars(_currentRewardStars, multiplied.Stars);
    ChangeRewardBoosters(multiplied.Boosters);
}

// The rewards are multiplied first, so the continue button appears only after the totals are
// updated. The cost type is used for the analytics entry, which is skipped when there is no
// collector.
void UIPvpWinView::OnMultiplicationRequested(app::ECostType costType, int) {
    ApplyRewardMultiplier(costType);
    if (UIPvpWinResultWithMultiplierWidget* multiplier = _resultWithMultiplierWidget.Get()) {
        multiplier->ShowContinueAfterMultiply();
    }
    if (_collector != nullptr) {
        _collector->TrackItemReceive("pvp_win_multiply", "multiply", 1, costType, "pvp_win", 1);
    }
}

void UIPvpWinView::Claim() {
    // Locked first, so that a second click cannot claim again while the screen is being left.
    SetButtonsActiveState(false);
    if (_pvpWinScreenController == nullptr) {
        return;
    }
    // Requested before GoToMenu, while this screen's widget can still tell whether a multiplier
    // was taken.
    _pvpWinScreenController->RequestInterstitial(IsMultiplierApplied());
    _pvpWinScreenController->GoToMenu();
}

}  // namespace brevok::Pvp::UI
