/*
 * Forwards creation to the composite factory and walks a caller's trackers front to back to start
 * or stop them. It keeps no tracker itself, so a tracker lives only as long as others hold its
 * pointer.
 */
#include "offers/trackers/OfferTrackerProvider.h"

#include "offers/core/IOfferTracker.h"
#include "offers/trackers/OfferTrackerCompositeFactory.h"

namespace brevok::OfferSystem {

std::shared_ptr<IOfferTracker> OfferTrackerProvider::CreateTracker(
    std::shared_ptr<const BaseOfferTrackerConfig> config, OfferDefinition& offer) {
    return _factory.Create(std::move(config), offer);
}

void OfferTrackerProvider::StartTracking(std::span<const std::shared_ptr<IOfferTracker>> trackers) {
    for (const auto& tracker : trackers) {
        tracker->StartTracking();
    }
}

void OfferTrackerProvider::StopTracking(std::span<const std::shared_ptr<IOfferTracker>> trackers) {
    for (const auto& tracker : trackers) {
        tracker->StopTracking();
    }
}

}  // namespace brevok::OfferSystem
