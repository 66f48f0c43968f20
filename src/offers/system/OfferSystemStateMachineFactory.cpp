/*
 * Builds an offer's state machine through the container and runs Setup on it before handing it
 * over, so a caller receives it with its states made.
 */
#include "offers/system/OfferSystemStateMachineFactory.h"

#include "offers/system/OfferSystemStateMachine.h"
#include "platform/di/Container.h"

namespace brevok::OfferSystem {

std::unique_ptr<OfferSystemStateMachine> OfferSystemStateMachineFactory::Create(
    OfferDefinition& definition, IOfferTrackerController& trackerController,
    platform::CancellationToken lifecycleToken) {
    std::unique_ptr<OfferSystemStateMachine> machine = _container.Instantiate<OfferSystemStateMachine>();
    // Setup itself enters no state; the first entry is left to the caller.
    machine->Setup(definition, trackerController, std::move(lifecycleToken));
    return machine;
}

}  // namespace brevok::OfferSystem
