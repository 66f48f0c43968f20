/*
 * Drives one offer through its condition states with a coroutine that StartObserving launches and
 * StopObserving cancels. The group controllers are handed the offer on each call, while the state,
 * the active flag and the cancellation source belong to this object. Other code follows the
 * progress by reading the state or through WaitFor.
 */
#include "offers/trackers/OfferTrackerController.h"

#include <exception>

#include "offers/core/OfferDefinition.h"
#include "offers/trackers/OfferTargetsController.h"
#include "offers/trackers/OfferTriggersController.h"
#include "platform/async/Async.h"
#include "platform/core/Log.h"

namespace brevok::OfferSystem {

OfferTrackerController::OfferTrackerController(OfferDefinition& offer, OfferTargetsController& targets,
                                               OfferTriggersController& triggers)
    : _offerDefinition(offer), _targetsController(targets), _triggersController(triggers) {
    _targetsController.Setup(_offerDefinition);
    _triggersController.Setup(_offerDefinition);
}

OfferTrackerController::~OfferTrackerController() {
    // The loop uses this object's members, so it has to be cancelled while they still exist.
    StopObserving();
}

void OfferTrackerController::StartObserving() {
    if (_isActive) {
        return;
    }
    _isActive = true;
    // Each run needs a fresh source, since StopObserving cancels and disposes the old one and a
    // cancelled token would end the loop at its first check.
    _cts = platform::CancellationTokenSource();
    _targetsController.StartObserving(_offerDefinition);
    _triggersController.StartObserving(_offerDefinition);
    // Nobody awaits this task, so TrackingLoop has to catch its errors itself.
    TrackingLoop(_cts.Token()).Forget();
}

void OfferTrackerController::StopObserving() {
    if (!_isActive) {
        return;
    }
    _isActive = false;
    // The loop's cancellation catch leaves the state alone, so it is reset here.
    SetConditionState(EOfferConditionState::NONE);
    _targetsController.StopObserving(_offerDefinition);
    _targetsController.StopTracking(_offerDefinition);
    _triggersController.StopObserving(_offerDefinition);
    _triggersController.StopTracking(_offerDefinition);
    _cts.Cancel();
    _cts.Dispose();
}

platform::Task<void> OfferTrackerController::WaitFor(EOfferConditionState state,
                                                     platform::CancellationToken token) {
    // Waits for this exact state: CAN_BE_SHOWN does not satisfy a wait for
    // CAN_BE_SHOWN_BY_TARGETS.
    co_await platform::WaitUntil([this, state] { return _conditionState == state; }, std::move(token));
}

platform::Task<void> OfferTrackerController::TrackingLoop(platform::CancellationToken token) {
    try {
        while (!token.IsCancellationRequested()) {
            SetConditionState(EOfferConditionState::NONE);
            _targetsController.StartTracking(_offerDefinition);
            // Targets that already hold skip CAN_NOT_BE_SHOWN, and the pass goes from NONE
            // straight to CAN_BE_SHOWN_BY_TARGETS.
            if (!_targetsController.IsSatisfied(_offerDefinition)) {
                SetConditionState(EOfferConditionState::CAN_NOT_BE_SHOWN);
                co_await _targetsController.WaitUntilSatisfied(_offerDefinition, token);
            }
            SetConditionState(EOfferConditionState::CAN_BE_SHOWN_BY_TARGETS);
            const bool triggered = co_await WaitForTriggers(token);
            if (triggered) {
                SetConditionState(EOfferConditionState::CAN_BE_SHOWN);
                co_await _targetsController.WaitUntilUnsatisfied(_offerDefinition, token);
            }
            _targetsController.StopTracking(_offerDefinition);
            SetConditionState(EOfferConditionState::NONE);
        }
    } catch (const platform::OperationCanceledError&) {
        // StopObserving ended the loop.
    } catch (const std::exception& error) {
        platform::Log::Error("OfferTrackerController", "TrackingLoop",
                             "offer=" + _offerDefinition.Id() + ", tracking stopped: " + error.what());
    }
}

platform::Task<bool> OfferTrackerController::WaitForTriggers(platform::CancellationToken token) {
    _triggersController.StartTracking(_offerDefinition);
    co_await platform::WaitUntil(
        [this] {
            return _triggersController.IsSatisfied(_offerDefinition) ||
                   !_targetsController.IsSatisfied(_offerDefinition);
        },
        token);
    // A cancelled wait throws past this line; StopObserving stops the triggers itself in that
    // case.
    _triggersController.StopTracking(_offerDefinition);
    // The wait ends on either event, so both flags are read again. A trigger that fires just as a
    // target is lost gives false.
    co_return _targetsController.IsSatisfied(_offerDefinition) &&
        _triggersController.IsSatisfied(_offerDefinition);
}

std::unique_ptr<IOfferTrackerController> OfferTrackerControllerFactory::Create(OfferDefinition& offer) {
    // The constructor sets up both groups, so a condition without a factory throws out of this
    // call.
    return std::make_unique<OfferTrackerController>(offer, _targets, _triggers);
}

}  // namespace brevok::OfferSystem
