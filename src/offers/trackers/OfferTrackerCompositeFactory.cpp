/*
 * Turns a null condition away before asking the factories, then lets the first one that accepts
 * the config build the tracker, so order decides if several accept.
 */
#include "offers/trackers/OfferTrackerCompositeFactory.h"

#include <stdexcept>

#include "offers/core/BaseOfferTrackerConfig.h"
#include "offers/core/IOfferTracker.h"
#include "offers/core/OfferDefinition.h"
#include "offers/trackers/IOfferTrackerFactory.h"

namespace brevok::OfferSystem {

std::shared_ptr<IOfferTracker> OfferTrackerCompositeFactory::Create(
    std::shared_ptr<const BaseOfferTrackerConfig> config, OfferDefinition& offer) {
    if (!config) {
        throw std::logic_error("OfferTrackerCompositeFactory->Create: offer=" + offer.Id() +
                               ", a null condition");
    }
    for (IOfferTrackerFactory* factory : _factories) {
        if (factory->IsValid(*config)) {
            // Giving config away is fine here because the loop ends with this return; the throw
            // below still needs it for its id.
            return factory->Create(std::move(config), offer);
        }
    }
    throw std::logic_error("OfferTrackerCompositeFactory->Create: offer=" + offer.Id() +
                           ", no tracker factory for " + config->GetStringId());
}

}  // namespace brevok::OfferSystem
