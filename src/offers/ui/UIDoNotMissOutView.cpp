/*
 * Asks the player for a yes-or-no answer and gives it to the callback passed to Show. A button or
 * a widget's close request records the answer in _shouldClose and hides the popup; the start of
 * hiding delivers it once. The popup's moments reach this view through _parts, and the view passes
 * them back to the widgets there.
 */
#include "offers/ui/UIDoNotMissOutView.h"

#include <utility>

#include "offers/ui/UIOfferInteractableController.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/FindPart.h"
#include "services/analytics/events/UIContainerAnalyticsHandler.h"

namespace brevok::OfferSystem::UI {

void UIDoNotMissOutView::Register(platform::ComponentRegistry& registry,
                                  platform::di::ComponentInjectors& injectors) {
    injectors.Register<UIDoNotMissOutView>(registry, "UIDoNotMissOutView");
}

void UIDoNotMissOutView::Construct() {
    Subscribe();
}

// Both Construct and Show come here, so the wiring is done by whichever runs first. Without the
// flag a click would be handled twice.
void UIDoNotMissOutView::Subscribe() {
    if (_isSubscribed) {
        return;
    }
    _isSubscribed = true;
    platform::GameObject& root = GetGameObject();
    _analyticsHandler = platform::Ref<Dravik::Analytics::UIContainerAnalyticsHandler>(
        root.GetComponent<Dravik::Analytics::UIContainerAnalyticsHandler>());
    _closeButton = platform::Ref<platform::Button>(platform::FindPart<platform::Button>(root, "panel/close"));
    _restorePreviousPopupButton =
        platform::Ref<platform::Button>(platform::FindPart<platform::Button>(root, "panel/restore"));
    platform::SubscriptionBag& subscriptions = _parts.Subscriptions();
    if (platform::Button* close = _closeButton.Get()) {
        subscriptions.Add(close->LifeToken(), close->Clicked, [this] { CloseRequest(true); });
    }
    if (platform::Button* restore = _restorePreviousPopupButton.Get()) {
        subscriptions.Add(restore->LifeToken(), restore->Clicked, [this] { CloseRequest(false); });
    }
    // The handlers are matched by position, and the first four have the same type, so swapping two
    // would still compile. A widget's close request counts as closing the offer, whatever its
    // reason.
    _parts.Connect(
        root, {[this] { OnShowStarted(); }, [this] { OnShowFinished(); }, [this] { OnHideStarted(); },
               [this] { OnHideFinished(); }, [this](UIKit::EOfferPopupCloseReason) { CloseRequest(true); }});
}

void UIDoNotMissOutView::Show(const OfferUIModel& model, std::string_view placement,
                              CompletedCallback completed) {
    Subscribe();
    _completed = std::move(completed);
    // A popup hidden without a CloseRequest therefore answers false, which OffersPopupPresenter
    // takes as going back to the offer.
    _shouldClose = false;
    _placement = std::string(placement);
    if (Dravik::Analytics::UIContainerAnalyticsHandler* handler = _analyticsHandler.Get()) {
        handler->ChangeViewPlacement(_placement);
    }
    _parts.Show(GetGameObject(), model);
}

void UIDoNotMissOutView::CloseRequest(bool shouldClose) {
    // Set before Hide, because OnHideStarted reads it when hiding begins.
    _shouldClose = shouldClose;
    _parts.Hide();
    if (UIOfferInteractableController* controller = _parts.Interactable()) {
        controller->TryChangeCommonInteractable(false);
    }
}

UIOfferInteractableController* UIDoNotMissOutView::InteractableController() const {
    return _parts.Interactable();
}

void UIDoNotMissOutView::OnShowStarted() {
    _parts.ShowStarted();
}

void UIDoNotMissOutView::OnShowFinished() {
    _parts.ShowFinished();
}

void UIDoNotMissOutView::OnHideStarted() {
    _parts.HideStarted();
    // The callback is moved out before it runs, so a second hide cannot answer again, and a Show
    // made from inside it keeps its new callback. The answer goes out when hiding starts, not when
    // it ends.
    if (CompletedCallback completed = std::exchange(_completed, nullptr)) {
        completed(_shouldClose);
    }
}

void UIDoNotMissOutView::OnHideFinished() {
    _parts.HideFinished();
}

void UIDoNotMissOutView::Unsubscribe() {
    // The button clicks go too, as they were added to the same bag.
    _parts.Clear();
}

}  // namespace brevok::OfferSystem::UI
