/*
 * Builds a lifecycle with dependencies resolved by the container, prepares it for one offer and
 * passes ownership to the caller.
 */
#include "offers/system/OfferLifecycleFactory.h"

#include "offers/core/IOfferTrackerController.h"
#include "offers/core/IOffersPurchaseObserver.h"
#include "offers/system/OfferEligibilityService.h"
#include "offers/system/OfferLifecycle.h"
#include "offers/system/OfferSystemStateMachineFactory.h"
#include "platform/di/Container.h"

namespace brevok::OfferSystem {

std::unique_ptr<OfferLifecycle> OfferLifecycleFactory::Create(OfferDefinition& definition) {
    std::unique_ptr<OfferLifecycle> lifecycle = _container.Instantiate<OfferLifecycle>();
    // Setup happens here, so the caller can use Definition() or TryRun() at once; starting the
    // offer is left to the caller.
    lifecycle->Setup(definition);
    return lifecycle;
}

}  // namespace brevok::OfferSystem
