#include "offers/ui/UIDoNotMissOutView.h"

#include <utility>

#include "offers/ui/BaseUIOfferWidget.h"
#include "offers/ui/UIOfferInteractableController.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/FindPart.h"
#include "platform/ui/Popup.h"
#include "services/analytics/events/UIContainerAnalyticsHandler.h"

namespace brevok::OfferSystem::UI {

void UIDoNotMissOutView::Register(platform::ComponentRegistry& registry,
                                  platform::di::ComponentInjectors& injectors) {
    injectors.Register<UIDoNotMissOutView>(registry, "UIDoNotMissOutView");
}

void UIDoNotMissOutView::Construct() {
    Subscribe();
}

void UIDoNotMissOutView::Subscribe() {
    if (_isSubscribed) {
        return;
    }
    _isSubscribed = true;
    platform::GameObject& root = GetGameObject();
    _analyticsHandler = platform::Ref<Dravik::Analytics::UIContainerAnalyticsHandler>(
        root.GetComponent<Dravik::Analytics::UIContainerAnalyticsHandler>());
    _interactableController =
        platform::Ref<UIOfferInteractableController>(root.GetComponent<UIOfferInteractableController>());
    _offerWidgets = root.GetComponentsInChildren<BaseUIOfferWidget>(true);
    _closeButton = platform::Ref<platform::Button>(platform::FindPart<platform::Button>(root, "panel/close"));
    _restorePreviousPopupButton =
        platform::Ref<platform::Button>(platform::FindPart<platform::Button>(root, "panel/restore"));
    if (platform::Button* close = _closeButton.Get()) {
        _subscriptions.Add(close->LifeToken(), close->Clicked, [this] { CloseRequest(true); });
    }
    if (platform::Button* restore = _restorePreviousPopupButton.Get()) {
        _subscriptions.Add(restore->LifeToken(), restore->Clicked, [this] { CloseRequest(false); });
    }
    if (platform::Popup* popup = root.GetComponent<platform::Popup>()) {
        _uiPopup = platform::Ref<platform::Popup>(popup);
        _subscriptions.Add(popup->LifeToken(), popup->ShowStarted, [this] { OnShowStarted(); });
        _subscriptions.Add(popup->LifeToken(), popup->ShowFinished, [this] { OnShowFinished(); });
        _subscriptions.Add(popup->LifeToken(), popup->HideStarted, [this] { OnHideStarted(); });
        _subscriptions.Add(popup->LifeToken(), popup->HideFinished, [this] { OnHideFinished(); });
    }
    for (BaseUIOfferWidget* widget : _offerWidgets) {
        _subscriptions.Add(widget->LifeToken(), widget->ClosePopupRequested,
                           [this](UIKit::EOfferPopupCloseReason) { CloseRequest(true); });
        _subscriptions.Add(
            widget->LifeToken(), widget->ChangePopupInteractableRequested, [this](bool isInteractable) {
                if (UIOfferInteractableController* controller = _interactableController.Get()) {
                    controller->TryChangeCommonInteractable(isInteractable);
                }
            });
        _subscriptions.Add(
            widget->LifeToken(), widget->ChangePopupBackButtonInteractableRequested,
            [this](bool isInteractable) {
                if (UIOfferInteractableController* controller = _interactableController.Get()) {
                    controller->TryChangeBackButtonInteractable(isInteractable);
                }
            });
    }
}

void UIDoNotMissOutView::Show(const OfferUIModel& model, std::string_view placement,
                              CompletedCallback completed) {
    Subscribe();
    _completed = std::move(completed);
    _shouldClose = false;
    _placement = std::string(placement);
    if (Dravik::Analytics::UIContainerAnalyticsHandler* handler = _analyticsHandler.Get()) {
        handler->ChangeViewPlacement(_placement);
    }
    for (BaseUIOfferWidget* widget : _offerWidgets) {
        widget->Setup(model);
    }
    GetGameObject().SetActive(true);
    if (platform::Popup* popup = _uiPopup.Get()) {
        popup->Show();
    }
}

void UIDoNotMissOutView::CloseRequest(bool shouldClose) {
    _shouldClose = shouldClose;
    if (platform::Popup* popup = _uiPopup.Get();
        popup != nullptr && !popup->IsHiding() && !popup->IsHidden()) {
        popup->Hide();
    }
    if (UIOfferInteractableController* controller = _interactableController.Get()) {
        controller->TryChangeCommonInteractable(false);
    }
}

UIOfferInteractableController* UIDoNotMissOutView::InteractableController() const {
    return _interactableController.Get();
}

void UIDoNotMissOutView::OnShowStarted() {
    for (BaseUIOfferWidget* widget : _offerWidgets) {
        widget->OnShowStarted();
    }
}

void UIDoNotMissOutView::OnShowFinished() {
    for (BaseUIOfferWidget* widget : _offerWidgets) {
        widget->OnShowFinished();
    }
}

void UIDoNotMissOutView::OnHideStarted() {
    for (BaseUIOfferWidget* widget : _offerWidgets) {
        widget->OnHideStarted();
    }
    if (CompletedCallback completed = std::exchange(_completed, nullptr)) {
        completed(_shouldClose);
    }
}

void UIDoNotMissOutView::OnHideFinished() {
    for (BaseUIOfferWidget* widget : _offerWidgets) {
        widget->OnHideFinished();
    }
}

void UIDoNotMissOutView::Unsubscribe() {
    _subscriptions.Clear();
}

}  // namespace brevok::OfferSystem::UI
