/*
 * Returns a tracker group to its starting state, trackers first, so the observer recomputes from
 * trackers already reset.
 */
#include "offers/core/OfferTrackerDefinition.h"

namespace brevok::OfferSystem {

void OfferTrackerDefinition::Reset() {
    for (const auto& tracker : _trackers) {
        tracker->StopTracking();
        tracker->Reset();
    }
    if (_trackerGroupObserver) {
        _trackerGroupObserver->Reset();
    }
}

}  // namespace brevok::OfferSystem
