/*
 * Follows one view's show and hide starts and turns them into popup enter and exit events. The
 * configured id and placement are kept apart from the current ones, which are the ones sent.
 */
#include "services/analytics/events/UIContainerAnalyticsHandler.h"

#include "services/analytics/events/UIFlowAnalytics.h"

namespace Dravik::Analytics {

void UIContainerAnalyticsHandler::Awake() {
    // Overwrites the current values, so a ChangeViewId made before Awake is lost.
    ResetIds();
}

void UIContainerAnalyticsHandler::OnDestroy() {
    // The subscribed lambdas hold a bare this, so they must not outlive the component.
    Unsubscribe();
}

void UIContainerAnalyticsHandler::Unsubscribe() {
    if (platform::View* popup = _popup.Get()) {
        popup->ShowStarted.Unsubscribe(_showSubscription);
        popup->HideStarted.Unsubscribe(_hideSubscription);
    }
    _popup = nullptr;
}

void UIContainerAnalyticsHandler::SetPopup(platform::View* popup) {
    // Drops the old view first; otherwise its events would still arrive here and its subscription
    // ids would be overwritten.
    Unsubscribe();
    if (popup == nullptr) {
        return;
    }
    _popup = platform::Ref<platform::View>(*popup);
    _showSubscription = popup->ShowStarted.Subscribe([this] { TrackShow(); });
    _hideSubscription = popup->HideStarted.Subscribe([this] { TrackHide(); });
}

void UIContainerAnalyticsHandler::SetIds(std::string id, std::string placement) {
    _id = std::move(id);
    _placement = std::move(placement);
    ResetIds();
}

void UIContainerAnalyticsHandler::SetTracking(bool trackShow, bool trackHide) {
    _trackShow = trackShow;
    _trackHide = trackHide;
}

void UIContainerAnalyticsHandler::ResetIds() {
    _currentId = _id;
    _currentPlacement = _placement;
}

void UIContainerAnalyticsHandler::TrackShow() {
    // Set even when show tracking is off, so a hide can still be reported alone.
    _wasShown = true;
    if (_trackShow && _analytics != nullptr) {
        _analytics->TrackFlowPopupEnter(_currentId, _currentPlacement);
    }
}

void UIContainerAnalyticsHandler::TrackHide() {
    if (_wasShown && _trackHide && _analytics != nullptr) {
        _analytics->TrackFlowPopupExit(_currentId, _currentPlacement);
    }
    // Cleared whether or not anything was sent, so a second hide in a row reports nothing.
    _wasShown = false;
}

}  // namespace Dravik::Analytics
