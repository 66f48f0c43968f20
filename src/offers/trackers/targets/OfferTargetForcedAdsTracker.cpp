/*
 * Derives the result from the ads controller's current flag, which Evaluate reads afresh at start
 * and on each event; the bool the event carries is ignored.
 */
#include "offers/trackers/targets/OfferTargetForcedAdsTracker.h"

#include "monetization/ads/core/AdsController.h"

namespace brevok::OfferSystem {

std::string OfferTargetForcedAdsTracker::GetDebugInfo() const {
    return std::string("IsEnabled: ") + (Config().Status() ? "True" : "False");
}

void OfferTargetForcedAdsTracker::InternalStartTracking() {
    InternalStopTracking();
    _subscription = _ads.AdsBoughtChanged.Subscribe(
        [this](bool) { RunGuarded("OnAdsBoughtChanged", [&] { Evaluate(); }); });
    Evaluate();
}

void OfferTargetForcedAdsTracker::InternalStopTracking() {
    _ads.AdsBoughtChanged.Unsubscribe(_subscription);
    _subscription = 0;
}

void OfferTargetForcedAdsTracker::Evaluate() {
    // The negation applies before the comparison: with ads not bought, Status true gives true ==
    // true and holds; after the purchase it becomes false == true.
    ChangeSatisfiedResult(!_ads.IsAdsBought() == Config().Status());
}

}  // namespace brevok::OfferSystem
