#include "offers/system/states/OfferSystemCycleCompletedState.h"

#include "offers/core/OfferDefinition.h"
#include "offers/system/OfferSystemStateMachine.h"
#include "offers/system/states/OfferSystemResetState.h"

namespace brevok::OfferSystem {

platform::Task<void> OfferSystemCycleCompletedState::ProcessState() {
    Definition().IncreaseCycleCount();
    StateMachine().Enter<OfferSystemResetState>();
    co_return;
}

}  // namespace brevok::OfferSystem
