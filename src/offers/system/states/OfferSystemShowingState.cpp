#include "offers/system/states/OfferSystemShowingState.h"

#include "app/info/IDateTimeProvider.h"
#include "offers/core/OfferDefinition.h"
#include "offers/system/OfferSystemStateMachine.h"
#include "offers/system/OfferTimeScheduler.h"
#include "offers/system/states/OfferSystemExpiredState.h"
#include "offers/system/states/OfferSystemShownState.h"

namespace brevok::OfferSystem {

platform::Task<void> OfferSystemShowingState::ProcessState() {
    const platform::CancellationToken token = Token();
    WhenCantBeShownByTarget(_scheduler, token).Forget();
    if (token.IsCancellationRequested()) {
        co_return;
    }
    if (_scheduler.IsDurationPassed(Definition())) {
        StateMachine().Enter<OfferSystemExpiredState>();
        co_return;
    }
    _child.emplace(platform::CancellationTokenSource::CreateLinkedTokenSource({token}));
    const platform::CancellationToken childToken = _child->Token();
    Definition().TimeDefinition().SetLastShownCompletelyTime(Definition().Id(), _dateTimeProvider.Now());
    co_await _scheduler.WaitForDurationPassed(Definition(), childToken);
    if (!childToken.IsCancellationRequested()) {
        StateMachine().Enter<OfferSystemShownState>();
    }
}

void OfferSystemShowingState::InternalExit() {
    Definition().ChangeWasShownInThisCycle(true);
    if (_child) {
        _child->Cancel();
        _child.reset();
    }
}

}  // namespace brevok::OfferSystem
