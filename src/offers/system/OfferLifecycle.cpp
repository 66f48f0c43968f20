/*
 * Ties one offer's trackers, state machine, eligibility check and purchase event together. Setup
 * must come first, since TryRun, Stop and CancelWork use what it creates. After that, each state
 * change reported by the machine repeats the eligibility check, and a claimed purchase moves the
 * machine to purchased. The cancellation token handed out in Setup is shared by the whole run and
 * is not renewed after a cancel.
 */
#include "offers/system/OfferLifecycle.h"

#include "offers/core/IOfferTrackerController.h"
#include "offers/core/IOffersPurchaseObserver.h"
#include "offers/core/OfferDefinition.h"
#include "offers/system/OfferEligibilityService.h"
#include "offers/system/OfferSystemStateMachine.h"
#include "offers/system/states/OfferSystemPurchasedState.h"

namespace brevok::OfferSystem {

OfferLifecycle::OfferLifecycle(IOfferTrackerControllerFactory& trackerControllerFactory,
                               OfferEligibilityService& eligibility,
                               IOffersPurchaseObserver* purchaseObserver,
                               OfferSystemStateMachineFactory& stateMachineFactory)
    : _trackerControllerFactory(trackerControllerFactory),
      _eligibility(eligibility),
      _purchaseObserver(purchaseObserver),
      _stateMachineController(stateMachineFactory) {}

OfferLifecycle::~OfferLifecycle() {
    _lifetime.Cancel();
    // The purchase callback captures this object, so it must be unsubscribed before the object is
    // gone.
    StopHearingPurchases();
}

void OfferLifecycle::Setup(OfferDefinition& definition) {
    _definition = &definition;
    // The tracker controller comes first because the machine's setup takes a reference to it.
    _trackerController = _trackerControllerFactory.Create(definition);
    _stateMachineController.Setup(definition, *_trackerController, _lifetime.Token());
}

bool OfferLifecycle::CanRun() const {
    return !_eligibility.IsPermanentlyDisabled(*_definition);
}

bool OfferLifecycle::ShouldBreakLifecycle(const OfferDefinition& definition) const {
    return _eligibility.IsPermanentlyDisabled(definition);
}

void OfferLifecycle::TryRun() {
    // Checked before anything starts, so a disabled offer begins no tracking; Stop then runs on
    // parts that were set up but not started.
    if (TryBreakLifecycle()) {
        return;
    }
    _trackerController->StartObserving();
    _stateMachineController.Start([this] { OnStateChanged(); });
    _isRunning = true;
    if (_purchaseObserver != nullptr) {
        // Drops any earlier subscription, so a repeated TryRun does not leave two handlers acting
        // on one purchase.
        StopHearingPurchases();
        _purchaseSubscription = _purchaseObserver->OffersPurchased.Subscribe(
            [this](const std::vector<OfferDefinition*>& definitions) { OnOffersPurchased(definitions); });
    }
    Initialized.Invoke(*_definition);
}

bool OfferLifecycle::TryBreakLifecycle() {
    const bool disabled = ShouldBreakLifecycle(*_definition);
    if (disabled) {
        Stop();
    }
    return disabled;
}

void OfferLifecycle::Stop() {
    _isRunning = false;
    // CancelWork may already have cancelled the token.
    if (!_lifetime.IsCancellationRequested()) {
        _lifetime.Cancel();
    }
    _stateMachineController.Stop();
    _trackerController->StopObserving();
    StopHearingPurchases();
}

// Unlike Stop, this leaves the machine and _isRunning as they are.
void OfferLifecycle::CancelWork() {
    _lifetime.Cancel();
    _trackerController->StopObserving();
    // The session is ending: the observer may go before this lifecycle does.
    StopHearingPurchases();
}

void OfferLifecycle::StopHearingPurchases() {
    // Zero means not subscribed. Stop, CancelWork and the destructor can therefore follow one
    // another, and later calls do not touch the observer, which may be gone by then.
    if (_purchaseObserver != nullptr && _purchaseSubscription != 0) {
        _purchaseObserver->OffersPurchased.Unsubscribe(_purchaseSubscription);
    }
    _purchaseSubscription = 0;
}

void OfferLifecycle::OnStateChanged() {
    // The answer can be dropped, as any stopping has been done inside the call.
    TryBreakLifecycle();
}

void OfferLifecycle::OnOffersPurchased(const std::vector<OfferDefinition*>& definitions) {
    for (const OfferDefinition* definition : definitions) {
        // Matches by id, not by address. The return below ends the search at the first match, so
        // an offer listed twice in one batch is claimed once.
        if (definition->Id() == _definition->Id()) {
            // The state changes only if the claim succeeds; a refused claim leaves the machine
            // where it was.
            if (_purchaseObserver->TryClaimPurchase(*_definition)) {
                StateMachine()->EnterPurchased();
            }
            return;
        }
    }
}

}  // namespace brevok::OfferSystem
