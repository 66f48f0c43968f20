#include "offers/ui/UIOfferPopup.h"

#include <utility>

#include "offers/ui/BaseUIOfferWidget.h"
#include "offers/ui/UIOfferInteractableController.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Popup.h"

namespace brevok::OfferSystem::UI {

void UIOfferPopup::Register(platform::ComponentRegistry& registry,
                            platform::di::ComponentInjectors& injectors) {
    injectors.Register<UIOfferPopup>(registry, "UIOfferPopup");
}

void UIOfferPopup::Construct() {
    Subscribe();
}

void UIOfferPopup::Subscribe() {
    if (_isSubscribed) {
        return;
    }
    _isSubscribed = true;
    platform::GameObject& root = GetGameObject();
    _interactableController =
        platform::Ref<UIOfferInteractableController>(root.GetComponent<UIOfferInteractableController>());
    _offerWidgets = root.GetComponentsInChildren<BaseUIOfferWidget>(true);
    if (platform::Popup* popup = root.GetComponent<platform::Popup>()) {
        _uiPopup = platform::Ref<platform::Popup>(popup);
        _subscriptions.Add(popup->LifeToken(), popup->ShowStarted, [this] { OnShowStarted(); });
        _subscriptions.Add(popup->LifeToken(), popup->ShowFinished, [this] { OnShowFinished(); });
        _subscriptions.Add(popup->LifeToken(), popup->HideStarted, [this] { OnHideStarted(); });
        _subscriptions.Add(popup->LifeToken(), popup->HideFinished, [this] { OnHideFinished(); });
    }
    for (BaseUIOfferWidget* widget : _offerWidgets) {
        _subscriptions.Add(widget->LifeToken(), widget->ClosePopupRequested,
                           [this](UIKit::EOfferPopupCloseReason reason) { Hide(reason); });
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

void UIOfferPopup::Show(const OfferUIModel& model, std::string_view placement, CloseCallback startHide,
                        CloseCallback completed) {
    Subscribe();
    _model = model;
    _placement = std::string(placement);
    _startHide = std::move(startHide);
    _completed = std::move(completed);
    _closeReason = UIKit::EOfferPopupCloseReason::NONE;
    for (BaseUIOfferWidget* widget : _offerWidgets) {
        widget->Setup(model);
    }
    GetGameObject().SetActive(true);
    if (platform::Popup* popup = _uiPopup.Get()) {
        popup->Show();
    }
}

void UIOfferPopup::Hide(UIKit::EOfferPopupCloseReason reason) {
    _closeReason = reason;
    if (CloseCallback startHide = std::exchange(_startHide, nullptr)) {
        startHide(reason);
    }
    if (platform::Popup* popup = _uiPopup.Get();
        popup != nullptr && !popup->IsHiding() && !popup->IsHidden()) {
        popup->Hide();
    }
}

UIOfferInteractableController* UIOfferPopup::InteractableController() const {
    return _interactableController.Get();
}

void UIOfferPopup::OnShowStarted() {
    for (BaseUIOfferWidget* widget : _offerWidgets) {
        widget->OnShowStarted();
    }
}

void UIOfferPopup::OnShowFinished() {
    for (BaseUIOfferWidget* widget : _offerWidgets) {
        widget->OnShowFinished();
    }
}

void UIOfferPopup::OnHideStarted() {
    for (BaseUIOfferWidget* widget : _offerWidgets) {
        widget->OnHideStarted();
    }
}

void UIOfferPopup::OnHideFinished() {
    for (BaseUIOfferWidget* widget : _offerWidgets) {
        widget->OnHideFinished();
    }
    if (CloseCallback completed = std::exchange(_completed, nullptr)) {
        completed(_closeReason);
    }
}

void UIOfferPopup::OnDestroy() {
    _subscriptions.Clear();
}

}  // namespace brevok::OfferSystem::UI
