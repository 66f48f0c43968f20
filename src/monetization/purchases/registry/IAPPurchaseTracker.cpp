#include "monetization/purchases/registry/IAPPurchaseTracker.h"

#include "monetization/purchases/core/IAPManager.h"
#include "monetization/purchases/registry/IAPPurchaseRegistry.h"
#include "monetization/purchases/rewards/IapRewardsController.h"

namespace brevok::IAPs::Registry {

void IAPPurchaseTracker::Initialize() {
    _subscriptions.Add(_purchases.PurchaseCompleted,
                       [this](const Quenby::Purchases::PaymentData& payment, const std::string&) {
                           // A store order is recorded with its grant; one the game could not grant yet is
                           // recorded when it is.
                           using Quenby::Purchases::Rewards::AppliedTransactionsLedger;
                           const AppliedTransactionsLedger& ledger = _purchases.RewardsController().Ledger();
                           if (!AppliedTransactionsLedger::IsTracked(payment.TransactionId) ||
                               ledger.Contains(payment.ProductId, payment.TransactionId)) {
                               _registry.TryRegisterPurchase(payment);
                           }
                       });
}

}  // namespace brevok::IAPs::Registry
