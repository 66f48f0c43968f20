#include "offers/system/states/OfferSystemShownState.h"

#include "app/info/IDateTimeProvider.h"
#include "offers/core/OfferDefinition.h"
#include "offers/system/OfferButtonsDisplayRegistry.h"
#include "offers/system/OfferPresentationQueue.h"
#include "offers/system/OfferSystemStateMachine.h"
#include "offers/system/OfferTimeScheduler.h"
#include "offers/system/states/OfferSystemExpiredState.h"
#include "offers/system/states/OfferSystemResetState.h"

namespace brevok::OfferSystem {

namespace {

// The targets group's flag; a group not set up has no targets and holds.
bool TargetsSatisfied(const OfferDefinition& definition) {
    const OfferTrackerGroupObserver* observer = definition.TargetDefinition().TrackerGroupObserver();
    return observer == nullptr || observer->IsSatisfied();
}

}  // namespace

platform::Task<void> OfferSystemShownState::ProcessState() {
    const platform::CancellationToken token = Token();
    WhenCantBeShownByTarget(_scheduler, token).Forget();
    if (token.IsCancellationRequested()) {
        co_return;
    }
    if (_scheduler.IsDurationPassed(Definition())) {
        StateMachine().Enter<OfferSystemExpiredState>();
        co_return;
    }
    if (!TargetsSatisfied(Definition())) {
        StateMachine().Enter<OfferSystemResetState>();
        co_return;
    }
    _child.emplace(platform::CancellationTokenSource::CreateLinkedTokenSource({token}));
    const platform::CancellationToken childToken = _child->Token();
    Definition().TimeDefinition().SetLastShownCompletelyTime(Definition().Id(), _dateTimeProvider.Now());
    _buttons.TryAdd(Definition());
    co_await _scheduler.WaitForDurationPassed(Definition(), childToken);
    StateMachine().Enter<OfferSystemExpiredState>();
}

void OfferSystemShownState::InternalExit() {
    _queue.Remove(Definition());
    _buttons.TryRemove(Definition());
    if (_child) {
        _child->Cancel();
        _child.reset();
    }
}

}  // namespace brevok::OfferSystem
