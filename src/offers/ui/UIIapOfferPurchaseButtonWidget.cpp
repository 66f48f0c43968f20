/*
 * Connects the buy button's click to the offer purchase flow while the popup shows. The offer's
 * model is read at the click, not when subscribing, and a click without a flow does nothing. The
 * stored id belongs to the button currently held, so it is given up before either changes.
 */
#include "offers/ui/UIIapOfferPurchaseButtonWidget.h"

#include "offers/system/OfferPurchaseFlowService.h"
#include "platform/ui/Button.h"

namespace brevok::OfferSystem::UI {

void UIIapOfferPurchaseButtonWidget::Register(platform::ComponentRegistry& registry,
                                              platform::di::ComponentInjectors& injectors) {
    injectors.Register<UIIapOfferPurchaseButtonWidget>(registry, "UIIapOfferPurchaseButtonWidget")
        .Field("purchaseButton", &UIIapOfferPurchaseButtonWidget::_purchaseButton);
}

void UIIapOfferPurchaseButtonWidget::SetButton(platform::Button* button) {
    // Unsubscribes while the old button is still known; the new one is listened to from the next
    // show start.
    StopListening();
    _purchaseButton = platform::Ref<platform::Button>(button);
}

void UIIapOfferPurchaseButtonWidget::OnShowStarted() {
    StopListening();
    if (platform::Button* button = _purchaseButton.Get()) {
        _clicked = button->Clicked.Subscribe([this] {
            if (_purchaseFlow != nullptr) {
                _purchaseFlow->TryStartPurchase(OfferModel());
            }
        });
    }
}

void UIIapOfferPurchaseButtonWidget::StopListening() {
    if (platform::Button* button = _purchaseButton.Get(); button != nullptr && _clicked != 0) {
        button->Clicked.Unsubscribe(_clicked);
    }
    // Reset even when the button is gone, so its id is not used on another button.
    _clicked = 0;
}

}  // namespace brevok::OfferSystem::UI
