/*
 * Stands in for the store's buying step and settles a purchase inside the TryPurchase call itself.
 * The main wrapper is asked only whether the product can be sold; the answer then goes out through
 * this class's own events, so a listener has already run by the time the call returns.
 */
#include "monetization/purchases/store/EmulationPurchasesWrapper.h"

#include <string>

#include "platform/core/Log.h"

namespace Quenby::Purchases::Wrappers::Emulation {

EmulationPurchasesWrapper::EmulationPurchasesWrapper(IMainPurchasesWrapper& mainWrapper)
    : _mainPurchasesWrapper(mainWrapper) {}

bool EmulationPurchasesWrapper::TryPurchase(std::string_view productId) {
    if (!_mainPurchasesWrapper.IsAvailableToPurchase(productId)) {
        platform::Log::Error("EmulationPurchasesWrapper", "TryPurchase",
                             "Product is unavailable for purchase: " + std::string(productId));
        PurchaseFailed.Invoke({std::string(productId), 1, EPurchaseFailureReason::ProductUnavailable});
        return false;
    }
    switch (_emulationState) {
        case EEmulationState::FAILURE:
            // An emulated failure still returns true, because the purchase was started and
            // answered; false is left for purchases that never started.
            PurchaseFailed.Invoke({std::string(productId), 1, _purchaseFailureReason});
            return true;
        case EEmulationState::SUCCESS: {
            PaymentData payment;
            payment.ProductId = std::string(productId);
            payment.Quantity = 1;
            payment.TransactionId = std::string(EmulationValue);
            payment.Receipt = std::string(EmulationValue);
            payment.Source = std::string(EmulationValue);
            PurchaseCompleted.Invoke(payment);
            return true;
        }
        case EEmulationState::NONE:
            break;
    }
    return false;
}

}  // namespace Quenby::Purchases::Wrappers::Emulation
