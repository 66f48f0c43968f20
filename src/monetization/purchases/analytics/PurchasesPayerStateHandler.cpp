/*
 * Keeps the payment count in memory and writes it to the store after each change.
 */
#include "monetization/purchases/analytics/PurchasesPayerStateHandler.h"

#include "monetization/purchases/core/IAPManager.h"
#include "platform/store/ISettingsStore.h"

namespace Quenby::Purchases::Analytics {

// The saved count is loaded here, so IsPayer is right even before Initialize subscribes.
PurchasesPayerStateHandler::PurchasesPayerStateHandler(IAPManager& purchases, platform::ISettingsStore& store)
    : _purchases(purchases), _store(store), _purchasesCount(store.GetInt(SaveKey, 0)) {}

void PurchasesPayerStateHandler::Initialize() {
    _subscriptions.Add(_purchases.PurchaseCompleted, [this](const PaymentData& payment, const std::string&) {
        OnPurchaseCompleted(payment);
    });
}

void PurchasesPayerStateHandler::OnPurchaseCompleted(const PaymentData& payment) {
    _lastPaymentData = payment;
    if (_purchases.IsRestoring()) {
        // Restoring three payments from 0 counts the first and stops here for the other two, which
        // still update the last payment.
        if (_purchasesCount != 0) {
            return;
        }
        _purchasesCount = 1;
    } else {
        ++_purchasesCount;
    }
    // With a saved count of 4, the next payment makes 5 and the first payment stays empty.
    if (_purchasesCount == 1) {
        _firstPaymentData = payment;
    }
    _store.SetInt(SaveKey, _purchasesCount);
}

}  // namespace Quenby::Purchases::Analytics
