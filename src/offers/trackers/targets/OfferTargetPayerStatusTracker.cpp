/*
 * Asks the purchase registry once at start, then lets each purchase event settle the question.
 */
#include "offers/trackers/targets/OfferTargetPayerStatusTracker.h"

#include "monetization/purchases/registry/IAPPurchaseRegistryProvider.h"

namespace brevok::OfferSystem {

std::string OfferTargetPayerStatusTracker::GetDebugInfo() const {
    return std::string("PayerStatus: ") + (Config().isPayer() ? "True" : "False");
}

void OfferTargetPayerStatusTracker::InternalStartTracking() {
    InternalStopTracking();
    _subscription = _registry.IAPPurchased.Subscribe([this](const IAPs::Registry::IAPPurchaseRecord&) {
        // The event itself proves a payment, so the registry is not asked again. With isPayer
        // false the target holds until the first purchase, then true == false ends it.
        RunGuarded("OnIAPPurchased", [&] { Evaluate(true); });
    });
    Evaluate(_registry.HasAnyPurchases());
}

void OfferTargetPayerStatusTracker::InternalStopTracking() {
    _registry.IAPPurchased.Unsubscribe(_subscription);
    _subscription = 0;
}

}  // namespace brevok::OfferSystem
