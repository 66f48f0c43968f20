/*
 * Turns the wrapper's back-button event into a close request: the injected wrapper is subscribed
 * to in Construct, and each press checks the block flag at that moment, so a press made while
 * blocked is dropped, not kept for later.
 */
#include "offers/ui/UIOfferBackButtonWidget.h"

#include "menu/shell/BackButtonWrapper.h"

namespace brevok::OfferSystem::UI {

void UIOfferBackButtonWidget::Register(platform::ComponentRegistry& registry,
                                       platform::di::ComponentInjectors& injectors) {
    injectors.Register<UIOfferBackButtonWidget>(registry, "UIOfferBackButtonWidget");
}

void UIOfferBackButtonWidget::Construct(Menu::BackButtonWrapper& backButton) {
    _backButton = &backButton;
    _pressed = backButton.BackButtonRaised.Subscribe([this] { OnBackButtonRaised(); });
}

void UIOfferBackButtonWidget::OnBackButtonRaised() {
    if (!_isBlocked) {
        InvokeClosePopupRequested(UIKit::EOfferPopupCloseReason::CLICKED);
    }
}

// The pointer is null until Construct has run, so an object destroyed before injection has nothing
// to unsubscribe.
void UIOfferBackButtonWidget::OnDestroy() {
    if (_backButton != nullptr) {
        _backButton->BackButtonRaised.Unsubscribe(_pressed);
        _backButton = nullptr;
    }
}

}  // namespace brevok::OfferSystem::UI
