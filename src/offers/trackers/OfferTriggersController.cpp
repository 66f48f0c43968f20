/*
 * Supplies the trigger side of an offer to the shared group controller: which configs become
 * trackers, where the group's state is kept in the offer, and when the group counts as satisfied.
 * Triggers are alternatives, so one satisfied tracker is enough.
 */
#include "offers/trackers/OfferTriggersController.h"

#include <algorithm>

#include "offers/core/IOfferTracker.h"
#include "offers/core/OfferDefinition.h"
#include "offers/trackers/OfferTrackerProvider.h"

namespace brevok::OfferSystem {

GroupSatisfactionEvaluator OfferTriggersController::SatisfactionPredicate() const {
    // An empty list gives false, so an offer without triggers is not satisfied by this rule. The
    // lambda captures nothing and may outlive the controller.
    return [](const std::vector<std::shared_ptr<IOfferTracker>>& trackers) {
        return std::any_of(trackers.begin(), trackers.end(),
                           [](const auto& tracker) { return tracker->IsSatisfied(); });
    };
}

std::vector<std::shared_ptr<IOfferTracker>> OfferTriggersController::CreateTrackers(OfferDefinition& offer) {
    std::vector<std::shared_ptr<IOfferTracker>> trackers;
    const auto& configs = offer.Config().TriggerConfigs();
    trackers.reserve(configs.size());
    for (const auto& config : configs) {
        // Trackers keep the order of the configs: the tracker at index 2 comes from the config at
        // index 2.
        trackers.push_back(Provider().CreateTracker(config, offer));
    }
    return trackers;
}

OfferTrackerDefinition& OfferTriggersController::GetTrackerDefinition(OfferDefinition& offer) const {
    return offer.TriggerDefinition();
}

const OfferTrackerDefinition& OfferTriggersController::GetTrackerDefinition(
    const OfferDefinition& offer) const {
    return offer.TriggerDefinition();
}

}  // namespace brevok::OfferSystem
