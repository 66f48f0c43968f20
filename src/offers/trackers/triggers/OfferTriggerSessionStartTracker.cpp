/*
 * Passes each session start event straight to MarkAsSatisfied, with no count or condition between.
 */
#include "offers/trackers/triggers/OfferTriggerSessionStartTracker.h"

#include "offers/core/OffersSessionTracker.h"

namespace brevok::OfferSystem {

void OfferTriggerSessionStartTracker::InternalStartTracking() {
    // Keeps a repeated start from leaving two subscriptions behind.
    InternalStopTracking();
    _subscription = _sessions.SessionStarted.Subscribe(
        [this] { RunGuarded("OnSessionStarted", [&] { MarkAsSatisfied(); }); });
}

void OfferTriggerSessionStartTracker::InternalStopTracking() {
    _sessions.SessionStarted.Unsubscribe(_subscription);
    _subscription = 0;
}

}  // namespace brevok::OfferSystem
