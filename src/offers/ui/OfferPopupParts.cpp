/*
 * Links an offer popup's root object with its widgets. Connect must come first: it collects the
 * widgets and routes popup events to the host's handlers and widget requests to the host or the
 * interactable controller. Show then hands out the model and opens the popup. The four hook
 * methods pass the popup's stages on to the widgets; nothing here calls them, so the host's
 * handlers have to.
 */
#include "offers/ui/OfferPopupParts.h"

#include <utility>

#include "offers/ui/BaseUIOfferWidget.h"
#include "offers/ui/UIOfferInteractableController.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Popup.h"

namespace brevok::OfferSystem::UI {

// The callbacks capture this object, so it must stay at its address while they are connected.
// Widgets added under the root later get neither the model nor the hooks.
void OfferPopupParts::Connect(platform::GameObject& root, Handlers handlers) {
    _interactable =
        platform::Ref<UIOfferInteractableController>(root.GetComponent<UIOfferInteractableController>());
    _widgets = root.GetComponentsInChildren<BaseUIOfferWidget>(true);
    // A root without a Popup is accepted; the show and hide handlers are then not connected.
    if (platform::Popup* popup = root.GetComponent<platform::Popup>()) {
        _popup = platform::Ref<platform::Popup>(popup);
        _subscriptions.Add(popup->LifeToken(), popup->ShowStarted, std::move(handlers.ShowStarted));
        _subscriptions.Add(popup->LifeToken(), popup->ShowFinished, std::move(handlers.ShowFinished));
        _subscriptions.Add(popup->LifeToken(), popup->HideStarted, std::move(handlers.HideStarted));
        _subscriptions.Add(popup->LifeToken(), popup->HideFinished, std::move(handlers.HideFinished));
    }
    for (BaseUIOfferWidget* widget : _widgets) {
        // Copied, not moved like the handlers above, because every widget needs its own.
        _subscriptions.Add(widget->LifeToken(), widget->ClosePopupRequested, handlers.CloseRequested);
        _subscriptions.Add(widget->LifeToken(), widget->ChangePopupInteractableRequested,
                           [this](bool isInteractable) {
                               // Looked up at each request, so a controller that is missing or
                               // already gone makes the request do nothing.
                               if (UIOfferInteractableController* controller = _interactable.Get()) {
                                   controller->TryChangeCommonInteractable(isInteractable);
                               }
                           });
        _subscriptions.Add(widget->LifeToken(), widget->ChangePopupBackButtonInteractableRequested,
                           [this](bool isInteractable) {
                               if (UIOfferInteractableController* controller = _interactable.Get()) {
                                   controller->TryChangeBackButtonInteractable(isInteractable);
                               }
                           });
    }
}

void OfferPopupParts::Show(platform::GameObject& root, const OfferUIModel& model) {
    // Widgets get the model before the root is activated and the popup shown, so their show hooks
    // can already read it.
    for (BaseUIOfferWidget* widget : _widgets) {
        widget->Setup(model);
    }
    root.SetActive(true);
    if (platform::Popup* popup = _popup.Get()) {
        popup->Show();
    }
}

void OfferPopupParts::Hide() {
    // A popup that is hiding or hidden is left alone, so repeated calls do not start a second
    // hide. Without a Popup this does nothing, and the root stays active.
    if (platform::Popup* popup = _popup.Get(); popup != nullptr && !popup->IsHiding() && !popup->IsHidden()) {
        popup->Hide();
    }
}

void OfferPopupParts::ShowStarted() const {
    for (BaseUIOfferWidget* widget : _widgets) {
        widget->OnShowStarted();
    }
}

void OfferPopupParts::ShowFinished() const {
    for (BaseUIOfferWidget* widget : _widgets) {
        widget->OnShowFinished();
    }
}

void OfferPopupParts::HideStarted() const {
    for (BaseUIOfferWidget* widget : _widgets) {
        widget->OnHideStarted();
    }
}

void OfferPopupParts::HideFinished() const {
    for (BaseUIOfferWidget* widget : _widgets) {
        widget->OnHideFinished();
    }
}

}  // namespace brevok::OfferSystem::UI
