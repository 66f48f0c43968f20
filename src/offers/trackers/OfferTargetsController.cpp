/*
 * Supplies the target side of the shared group controller: trackers are made from the offer's
 * target configs and kept in its target definition.
 */
#include "offers/trackers/OfferTargetsController.h"

#include <algorithm>

#include "offers/core/IOfferTracker.h"
#include "offers/core/OfferDefinition.h"
#include "offers/trackers/OfferTrackerProvider.h"

namespace brevok::OfferSystem {

GroupSatisfactionEvaluator OfferTargetsController::SatisfactionPredicate() const {
    return [](const std::vector<std::shared_ptr<IOfferTracker>>& trackers) {
        // all_of is true for an empty list, so an offer with no targets counts as satisfied and
        // waits on its triggers alone.
        return std::all_of(trackers.begin(), trackers.end(),
                           [](const auto& tracker) { return tracker->IsSatisfied(); });
    };
}

std::vector<std::shared_ptr<IOfferTracker>> OfferTargetsController::CreateTrackers(OfferDefinition& offer) {
    std::vector<std::shared_ptr<IOfferTracker>> trackers;
    const auto& configs = offer.Config().TargetConfigs();
    trackers.reserve(configs.size());
    for (const auto& config : configs) {
        // An error for one config leaves the loop at once, before the base's Setup has stored
        // anything in the offer.
        trackers.push_back(Provider().CreateTracker(config, offer));
    }
    return trackers;
}

OfferTrackerDefinition& OfferTargetsController::GetTrackerDefinition(OfferDefinition& offer) const {
    return offer.TargetDefinition();
}

const OfferTrackerDefinition& OfferTargetsController::GetTrackerDefinition(
    const OfferDefinition& offer) const {
    return offer.TargetDefinition();
}

}  // namespace brevok::OfferSystem
