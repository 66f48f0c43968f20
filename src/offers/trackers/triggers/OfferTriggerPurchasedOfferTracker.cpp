/*
 * Listens for purchase batches and looks in each for the configured offer id. It keeps no progress
 * of its own: a single match satisfies the trigger, and purchases made while it is stopped are not
 * seen.
 */
#include "offers/trackers/triggers/OfferTriggerPurchasedOfferTracker.h"

#include "offers/core/IOffersPurchaseObserver.h"

namespace brevok::OfferSystem {

void OfferTriggerPurchasedOfferTracker::InternalStartTracking() {
    InternalStopTracking();
    if (_purchases == nullptr) {
        return;
    }
    _subscription =
        _purchases->OffersPurchased.Subscribe([this](const std::vector<OfferDefinition*>& offers) {
            RunGuarded("OnOffersPurchased", [&] { OnOffersPurchased(offers); });
        });
}

void OfferTriggerPurchasedOfferTracker::InternalStopTracking() {
    if (_purchases != nullptr) {
        _purchases->OffersPurchased.Unsubscribe(_subscription);
    }
    _subscription = 0;
}

void OfferTriggerPurchasedOfferTracker::OnOffersPurchased(const std::vector<OfferDefinition*>& offers) {
    for (const OfferDefinition* offer : offers) {
        // Null entries are skipped rather than ending the search.
        if (offer != nullptr && offer->Id() == Config().OfferId()) {
            MarkAsSatisfied();
            // Stopping at the first match marks the trigger once per batch, even if the offer is
            // listed twice.
            return;
        }
    }
}

}  // namespace brevok::OfferSystem
