#include "offers/system/states/OfferSystemExpiredState.h"

#include "offers/system/OfferSystemStateMachine.h"
#include "offers/system/states/OfferSystemCycleCompletedState.h"

namespace brevok::OfferSystem {

platform::Task<void> OfferSystemExpiredState::ProcessState() {
    StateMachine().Enter<OfferSystemCycleCompletedState>();
    co_return;
}

}  // namespace brevok::OfferSystem
