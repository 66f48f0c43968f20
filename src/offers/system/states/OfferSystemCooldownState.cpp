#include "offers/system/states/OfferSystemCooldownState.h"

#include "offers/core/IOfferTrackerController.h"
#include "offers/system/OfferSystemStateMachine.h"
#include "offers/system/OfferTimeScheduler.h"
#include "offers/system/states/OfferSystemTrackersState.h"

namespace brevok::OfferSystem {

platform::Task<void> OfferSystemCooldownState::ProcessState() {
    TrackerController().StopObserving();
    co_await _scheduler.WaitForCooldownPassed(Definition(), Token());
    TrackerController().StartObserving();
    StateMachine().Enter<OfferSystemTrackersState>();
}

}  // namespace brevok::OfferSystem
