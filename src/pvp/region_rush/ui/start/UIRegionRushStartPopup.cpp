/*
 * Runs the start popup, which offers the race and reports true when the player starts it and false
 * when it is closed otherwise. A showing passes through fixed steps: show started, show finished,
 * intro views done, and only then can the close button be enabled and the widgets be told they are
 * shown. The stored completion callback also marks the popup as open: Close and the start button
 * do nothing without it, so each showing gives one result. The widgets are passive and follow
 * these steps through ForEachWidget.
 */
#include "pvp/region_rush/ui/start/UIRegionRushStartPopup.h"

#include <string>

#include "platform/core/Log.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Popup.h"
#include "pvp/region_rush/flow/RegionRushDataProvider.h"
#include "pvp/region_rush/flow/RegionRushProvider.h"
#include "pvp/region_rush/model/RegionRushEventsProvider.h"
#include "pvp/region_rush/ui/UIRegionRushCloseButtonWithBackButton.h"
#include "pvp/region_rush/windows/RegionRushStartStateController.h"
#include "pvp/region_rush/windows/RegionRushTutorialStateService.h"
#include "services/analytics/events/UIContainerAnalyticsHandler.h"

namespace brevok::RegionRush::UI {

void UIRegionRushStartPopup::Register(platform::ComponentRegistry& registry,
                                      platform::di::ComponentInjectors& injectors) {
    injectors.Register<UIRegionRushStartPopup>(registry, "UIRegionRushStartPopup")
        .Field("startButton", &UIRegionRushStartPopup::_startButton)
        .Field("closeButton", &UIRegionRushStartPopup::_closeButton)
        .Field("popupAnalyticsHandler", &UIRegionRushStartPopup::_popupAnalyticsHandler)
        .Field("animators", &UIRegionRushStartPopup::_animators)
        .Field("widgets", &UIRegionRushStartPopup::_widgets);
}

void UIRegionRushStartPopup::Construct(RegionRushProvider& provider,
                                       RegionRushStartStateController& startState,
                                       RegionRushTutorialStateService& tutorial) {
    _regionRushProvider = &provider;
    _startStateController = &startState;
    _tutorialStateService = &tutorial;
}

void UIRegionRushStartPopup::Awake() {
    _popup = platform::Ref<platform::Popup>(GetGameObject().GetComponent<platform::Popup>());
    if (platform::Button* start = _startButton.Get()) {
        _startClicked = start->Clicked.Subscribe([this] { OnStartClicked(); });
    }
    if (platform::Popup* popup = _popup.Get()) {
        _showStarted = popup->ShowStarted.Subscribe([this] { OnShowStarted(); });
        _showFinished = popup->ShowFinished.Subscribe([this] { OnShowFinished(); });
        _hideFinished = popup->HideFinished.Subscribe([this] { OnHidden(); });
    }
}

void UIRegionRushStartPopup::Start() {
    if (_regionRushProvider != nullptr) {
        // This subscription lasts until OnDestroy, not just for one showing, so a timer reset
        // refreshes the widgets whenever it comes.
        _resetTimer = _regionRushProvider->EventsProvider().ResetTimerRequested.Subscribe(
            [this] { ForEachWidget(&UIBaseRegionRushWidget::OnShowRequested); });
    }
}

void UIRegionRushStartPopup::OnDestroy() {
    if (platform::Button* start = _startButton.Get()) {
        start->Clicked.Unsubscribe(_startClicked);
    }
    if (platform::Popup* popup = _popup.Get()) {
        popup->ShowStarted.Unsubscribe(_showStarted);
        popup->ShowFinished.Unsubscribe(_showFinished);
        popup->HideFinished.Unsubscribe(_hideFinished);
    }
    if (UIRegionRushCloseButtonWithBackButton* close = _closeButton.Get()) {
        close->CloseRequested.Unsubscribe(_closeRequested);
    }
    if (_regionRushProvider != nullptr) {
        _regionRushProvider->EventsProvider().ResetTimerRequested.Unsubscribe(_resetTimer);
    }
}

void UIRegionRushStartPopup::Show(std::string_view placement, std::function<void(bool)> completed) {
    // A spawned popup starts inactive; its parts wake with it.
    GetGameObject().SetActive(true);
    // The callback must not be empty: OnStartClicked and Close both take an empty one to mean that
    // the popup is already closed.
    _completed = std::move(completed);
    if (Dravik::Analytics::UIContainerAnalyticsHandler* analytics = _popupAnalyticsHandler.Get()) {
        analytics->ChangeViewPlacement(std::string(placement));
    }
    // Widgets get this call here and again in OnShowStarted, so their OnShowRequested has to bear
    // being repeated within one showing.
    ForEachWidget(&UIBaseRegionRushWidget::OnShowRequested);
    if (platform::Popup* popup = _popup.Get()) {
        popup->Show();
    }
}

void UIRegionRushStartPopup::Hide() {
    Close(false, PlacementTriggered);
}

void UIRegionRushStartPopup::OnShowStarted() {
    if (_regionRushProvider != nullptr) {
        platform::Log::Info(
            "UIRegionRushStartPopup", "OnShowStarted",
            "stage " + std::to_string(_regionRushProvider->DataProvider().GetCurrentStageNumber()) +
                (_tutorialStateService != nullptr && _tutorialStateService->IsTutorialCompleted()
                     ? ", with its close"
                     : ", no close before a first finished stage"));
    }
    if (_startStateController != nullptr) {
        _startStateController->MarkAsShownInSession();
    }
    // The button stays off during the show and the intro; OnIntroPlayed turns it on again if the
    // tutorial is completed.
    if (UIRegionRushCloseButtonWithBackButton* close = _closeButton.Get()) {
        close->SetEnabled(false);
    }
    ForEachWidget(&UIBaseRegionRushWidget::OnShowRequested);
}

void UIRegionRushStartPopup::OnShowFinished() {
    // With no intro view playing, the step is finished at once; otherwise Update checks each frame
    // until the last view is done.
    _waitingForIntro = true;
    if (!IsIntroPlaying()) {
        OnIntroPlayed();
    }
}

void UIRegionRushStartPopup::Update() {
    if (_waitingForIntro && !IsIntroPlaying()) {
        OnIntroPlayed();
    }
}

// One view still showing is enough to hold the popup back. Empty refs are skipped, and an empty
// list counts as an intro that has ended.
bool UIRegionRushStartPopup::IsIntroPlaying() const {
    for (const auto& animator : _animators) {
        if (const platform::View* view = animator.Get(); view != nullptr && view->IsShowing()) {
            return true;
        }
    }
    return false;
}

void UIRegionRushStartPopup::OnIntroPlayed() {
    // Cleared first so that Update does not run this step again in the next frame.
    _waitingForIntro = false;
    const bool tutorialCompleted =
        _tutorialStateService != nullptr && _tutorialStateService->IsTutorialCompleted();
    UIRegionRushCloseButtonWithBackButton* close = _closeButton.Get();
    if (close != nullptr && tutorialCompleted) {
        close->SetEnabled(true);
    }
    ForEachWidget(&UIBaseRegionRushWidget::OnShown);
    // The popup can be shown more than once, while the subscription is kept until OnDestroy. The
    // flag prevents a second handler, which would answer one request twice.
    if (close != nullptr && !_listensToClose) {
        _listensToClose = true;
        _closeRequested = close->CloseRequested.Subscribe([this] { OnCloseRequested(); });
    }
}

void UIRegionRushStartPopup::OnCloseRequested() {
    // The handler is attached even when the tutorial is not completed, so the condition is tested
    // here as well as where the button is enabled. A missing tutorial service counts as not
    // completed.
    if (_tutorialStateService != nullptr && _tutorialStateService->IsTutorialCompleted()) {
        Close(false, PlacementClick);
    }
}

void UIRegionRushStartPopup::OnStartClicked() {
    // A second press after the first has closed the popup ends here, so the system start state is
    // changed once per showing.
    if (!_completed) {
        return;
    }
    if (_regionRushProvider != nullptr) {
        _regionRushProvider->ChangeSystemStartState(true);
    }
    Close(true, PlacementClick);
}

void UIRegionRushStartPopup::Close(bool result, std::string_view placement) {
    // The guard comes before the placement change, so a late call cannot overwrite the placement
    // of the close that counted. For example, after a start press Hide leaves PlacementClick in
    // place.
    if (!_completed) {
        return;
    }
    if (Dravik::Analytics::UIContainerAnalyticsHandler* analytics = _popupAnalyticsHandler.Get()) {
        analytics->ChangeViewPlacement(std::string(placement));
    }
    // Closing in the middle of the intro would otherwise let Update enable the close button and
    // call OnShown on widgets of a popup that is hiding.
    _waitingForIntro = false;
    if (platform::Popup* popup = _popup.Get()) {
        popup->Hide();
    }
    // Emptying the member before the call marks the popup as closed, so a callback that reaches
    // Close again has no effect, and one that calls Show keeps its new callback.
    auto completed = std::move(_completed);
    _completed = nullptr;
    completed(result);
}

void UIRegionRushStartPopup::OnHidden() {
    // Widgets are told first, so they have handled the hide before listeners of Hidden run.
    ForEachWidget(&UIBaseRegionRushWidget::OnHidden);
    Hidden.Invoke();
}

// Calls one parameterless widget method on each widget in list order, passing over refs that
// resolve to nothing.
void UIRegionRushStartPopup::ForEachWidget(void (UIBaseRegionRushWidget::*call)()) {
    for (auto& widget : _widgets) {
        if (UIBaseRegionRushWidget* target = widget.Get()) {
            (target->*call)();
        }
    }
}

}  // namespace brevok::RegionRush::UI
