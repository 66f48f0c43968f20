#include "offers/system/states/OfferSystemTrackersState.h"

#include "offers/core/IOfferTrackerController.h"
#include "offers/system/OfferSystemStateMachine.h"
#include "offers/system/states/OfferSystemReadyToShowState.h"

namespace brevok::OfferSystem {

platform::Task<void> OfferSystemTrackersState::ProcessState() {
    co_await TrackerController().WaitFor(EOfferConditionState::CAN_BE_SHOWN, Token());
    StateMachine().Enter<OfferSystemReadyToShowState>();
}

}  // namespace brevok::OfferSystem
