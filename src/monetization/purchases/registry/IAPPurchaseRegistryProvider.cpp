/*
 * Relays registrations made after Initialize; records loaded from the store raise no event.
 */
#include "monetization/purchases/registry/IAPPurchaseRegistryProvider.h"

namespace brevok::IAPs::Registry {

void IAPPurchaseRegistryProvider::Initialize() {
    _subscriptions.Add(_registry.PurchaseRegistered,
                       [this](const IAPPurchaseRecord& record) { IAPPurchased.Invoke(record); });
}

bool IAPPurchaseRegistryProvider::HasAnyPurchases() const {
    // The ads status is asked only when the registry is empty.
    return !_registry.AllPurchaseRecords().empty() || _ads.IsAdsBought();
}

}  // namespace brevok::IAPs::Registry
