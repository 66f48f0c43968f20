/*
 * Creates an offer's state machine in Setup, listens to it between Start and Stop, and parks it in
 * stopped at the end. Setup has to come first, since Start uses the machine without a check, while
 * Stop and the destructor accept that there is none. One subscription id is shared by Start, Stop
 * and the destructor, so a repeated Start replaces the relay instead of adding a second.
 */
#include "offers/system/OfferLifecycleStateMachineController.h"

#include "offers/core/OfferDefinition.h"
#include "offers/system/OfferSystemStateMachine.h"
#include "offers/system/OfferSystemStateMachineFactory.h"
#include "offers/system/states/OfferSystemCooldownState.h"
#include "offers/system/states/OfferSystemResetState.h"
#include "offers/system/states/OfferSystemStoppedState.h"

namespace brevok::OfferSystem {

OfferLifecycleStateMachineController::OfferLifecycleStateMachineController(
    OfferSystemStateMachineFactory& factory)
    : _factory(factory) {}

OfferLifecycleStateMachineController::~OfferLifecycleStateMachineController() {
    if (_stateMachine) {
        _stateMachine->StateChanged.Unsubscribe(_subscription);
    }
}

void OfferLifecycleStateMachineController::Setup(OfferDefinition& definition,
                                                 IOfferTrackerController& trackerController,
                                                 platform::CancellationToken lifecycleToken) {
    _stateMachine = _factory.Create(definition, trackerController, std::move(lifecycleToken));
    // The definition gets the machine before a state is restored or entered.
    definition.SetupStateMachine(*_stateMachine);
    if (!_stateMachine->TryRestoreFromSave()) {
        _stateMachine->Enter<OfferSystemCooldownState>();
    }
}

void OfferLifecycleStateMachineController::Start(std::function<void()> callback) {
    _callback = std::move(callback);
    _stateMachine->StateChanged.Unsubscribe(_subscription);
    _subscription = _stateMachine->StateChanged.Subscribe([this] {
        if (_callback) {
            _callback();
        }
    });
    // Checked after subscribing, so the callback is in place when the machine leaves stopped for
    // reset.
    if (_stateMachine->IsInState<OfferSystemStoppedState>()) {
        _stateMachine->Enter<OfferSystemResetState>();
    }
}

void OfferLifecycleStateMachineController::Stop() {
    if (!_stateMachine) {
        return;
    }
    // Unsubscribing comes before entering stopped, so this last change is not relayed to the
    // callback.
    _stateMachine->StateChanged.Unsubscribe(_subscription);
    _subscription = 0;
    _stateMachine->Enter<OfferSystemStoppedState>();
    _callback = nullptr;
}

}  // namespace brevok::OfferSystem
