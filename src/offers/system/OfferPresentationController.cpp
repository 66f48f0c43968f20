/*
 * Follows the lifecycle collection and queues an offer when its lifecycle is initialized with the
 * machine in shown or showing. Lifecycles already present and those added later go through the
 * same Subscribe, and a map keyed by lifecycle keeps the id needed to unsubscribe each one.
 * Dispose undoes the subscriptions to the collection and to the lifecycles, but leaves the queue
 * as it is.
 */
#include "offers/system/OfferPresentationController.h"

#include "offers/core/OfferDefinition.h"
#include "offers/system/OfferLifecycleCollection.h"
#include "offers/system/OfferPresentationQueue.h"
#include "offers/system/OfferSystemStateMachine.h"
#include "offers/system/states/OfferSystemShowingState.h"
#include "offers/system/states/OfferSystemShownState.h"

namespace brevok::OfferSystem {

void OfferPresentationController::Initialize() {
    _addedSubscription =
        _lifecycles.LifecycleAdded.Subscribe([this](OfferLifecycle& lifecycle) { Subscribe(lifecycle); });
    _removedSubscription = _lifecycles.LifecycleRemoved.Subscribe(
        [this](OfferLifecycle& lifecycle) { OnLifecycleRemoved(lifecycle); });
    for (const auto& lifecycle : _lifecycles.OfferLifecycles()) {
        Subscribe(*lifecycle);
    }
}

void OfferPresentationController::Dispose() {
    _lifecycles.LifecycleAdded.Unsubscribe(_addedSubscription);
    _lifecycles.LifecycleRemoved.Unsubscribe(_removedSubscription);
    for (const auto& [lifecycle, subscription] : _initializedSubscriptions) {
        lifecycle->Initialized.Unsubscribe(subscription);
    }
    _initializedSubscriptions.clear();
}

void OfferPresentationController::Subscribe(OfferLifecycle& lifecycle) {
    // operator[] creates a zero id for a lifecycle not seen before. For a known one the old
    // subscription is dropped first, so one Initialized does not reach the handler twice.
    auto& subscription = _initializedSubscriptions[&lifecycle];
    lifecycle.Initialized.Unsubscribe(subscription);
    subscription = lifecycle.Initialized.Subscribe(
        [this](OfferDefinition& definition) { OnLifecycleInitialized(definition); });
    // A lifecycle that already runs is checked at once instead of waiting for its next
    // Initialized.
    if (lifecycle.IsRunning()) {
        OnLifecycleInitialized(lifecycle.Definition());
    }
}

void OfferPresentationController::OnLifecycleInitialized(OfferDefinition& definition) {
    OfferSystemStateMachine* machine = definition.StateMachine();
    if (machine != nullptr &&
        (machine->IsInState<OfferSystemShownState>() || machine->IsInState<OfferSystemShowingState>())) {
        _queue.Enqueue(definition);
    }
}

void OfferPresentationController::OnLifecycleRemoved(OfferLifecycle& lifecycle) {
    // The entry goes with the lifecycle: Dispose calls through the map's raw pointers, so a key
    // must not outlive its object.
    auto it = _initializedSubscriptions.find(&lifecycle);
    if (it != _initializedSubscriptions.end()) {
        lifecycle.Initialized.Unsubscribe(it->second);
        _initializedSubscriptions.erase(it);
    }
    _queue.Remove(lifecycle.Definition());
}

}  // namespace brevok::OfferSystem
