#include "offers/system/states/OfferSystemReadyToShowState.h"

#include "app/info/IDateTimeProvider.h"
#include "offers/core/OfferDefinition.h"
#include "offers/system/OfferPresentationQueue.h"
#include "offers/system/OfferSystemStateMachine.h"
#include "offers/system/OfferTimeScheduler.h"
#include "offers/system/states/OfferSystemExpiredState.h"

namespace brevok::OfferSystem {

platform::Task<void> OfferSystemReadyToShowState::ProcessState() {
    const platform::CancellationToken token = Token();
    _queue.Enqueue(Definition());
    WhenCantBeShownByTarget(_scheduler, token).Forget();
    if (token.IsCancellationRequested() || !_scheduler.HasAbsoluteDuration(Definition())) {
        co_return;
    }
    co_await _scheduler.WaitForDurationPassed(Definition(), token);
    StateMachine().Enter<OfferSystemExpiredState>();
}

void OfferSystemReadyToShowState::InternalExit() {
    Definition().TimeDefinition().SetFirstShownTime(Definition().Id(), _dateTimeProvider.Now());
}

}  // namespace brevok::OfferSystem
