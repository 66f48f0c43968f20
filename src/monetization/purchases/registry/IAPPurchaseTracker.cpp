#include "monetization/purchases/registry/IAPPurchaseTracker.h"

#include "monetization/purchases/core/IAPManager.h"
#include "monetization/purchases/registry/IAPPurchaseRegistry.h"

namespace brevok::IAPs::Registry {

void IAPPurchaseTracker::Initialize() {
    _subscriptions.Add(_purchases.PurchaseCompleted,
                       [this](const Quenby::Purchases::PaymentData& payment, const std::string&) {
                           _registry.TryRegisterPurchase(payment);
                       });
}

}  // namespace brevok::IAPs::Registry
