/*
 * Mirrors the purchases facade's events as popup locks: a start makes the popup non-interactable,
 * a completion or a failure gives that lock back. The handlers ignore which product they are told
 * about. Without a facade at show start the popup is left unlocked throughout.
 */
#include "offers/ui/UIIapLockOfferWhilePurchasingWidget.h"

#include <string>

#include "monetization/purchases/IPurchasesFacade.h"

namespace brevok::OfferSystem::UI {

void UIIapLockOfferWhilePurchasingWidget::Register(platform::ComponentRegistry& registry,
                                                   platform::di::ComponentInjectors& injectors) {
    injectors.Register<UIIapLockOfferWhilePurchasingWidget>(registry, "UIIapLockOfferWhilePurchasingWidget");
}

void UIIapLockOfferWhilePurchasingWidget::OnShowStarted() {
    // With handlers left from an earlier show, one start would take two locks.
    _subscriptions.Clear();
    if (_purchases == nullptr) {
        return;
    }
    _subscriptions.Add(_purchases->PurchaseStarted, [this](const std::string&, const std::string&) {
        InvokeChangePopupInteractable(false);
    });
    _subscriptions.Add(_purchases->PurchaseCompleted,
                       [this](const Quenby::Purchases::PaymentData&, const std::string&) {
                           InvokeChangePopupInteractable(true);
                       });
    // A failed purchase must release too, or the popup would stay locked after it.
    _subscriptions.Add(_purchases->PurchaseFailed,
                       [this](const Quenby::Purchases::PaymentFailureData&, const std::string&) {
                           InvokeChangePopupInteractable(true);
                       });
}

}  // namespace brevok::OfferSystem::UI
