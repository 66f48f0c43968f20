/*
 * Points the popup's product view at the offer's product and then fills it from the purchases
 * facade, at once and again on each Initialized event. The product id goes in first, because
 * Refresh only updates whatever product the view holds. The subscription id doubles as the
 * listening flag, with 0 meaning none.
 */
#include "offers/ui/UIIapOfferGroupViewWidget.h"

#include "monetization/purchases/IPurchasesFacade.h"
#include "offers/ui/UIIapOfferProduct.h"

namespace brevok::OfferSystem::UI {

void UIIapOfferGroupViewWidget::Register(platform::ComponentRegistry& registry,
                                         platform::di::ComponentInjectors& injectors) {
    injectors.Register<UIIapOfferGroupViewWidget>(registry, "UIIapOfferGroupViewWidget")
        .Field("iapItem", &UIIapOfferGroupViewWidget::_iapItem);
}

void UIIapOfferGroupViewWidget::OnShowStarted() {
    if (UIIapOfferProduct* item = _iapItem.Get()) {
        item->ChangeProductId(OfferModel().IAPId());
    }
    // Must come before the id is overwritten, as the earlier subscription could not be removed
    // afterwards.
    StopListening();
    if (_purchases != nullptr) {
        _initialized = _purchases->Initialized.Subscribe([this](bool) { Refresh(); });
    }
    Refresh();
}

void UIIapOfferGroupViewWidget::Refresh() {
    UIIapOfferProduct* item = _iapItem.Get();
    if (item != nullptr && _purchases != nullptr) {
        item->UpdateProductInfo(*_purchases);
    }
}

void UIIapOfferGroupViewWidget::StopListening() {
    if (_purchases != nullptr && _initialized != 0) {
        _purchases->Initialized.Unsubscribe(_initialized);
    }
    _initialized = 0;
}

}  // namespace brevok::OfferSystem::UI
