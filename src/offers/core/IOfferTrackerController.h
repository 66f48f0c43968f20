// What an offer's state machine and lifecycle need of the offer's condition loop: start and stop
// observing, and waits on the condition state. The trackers implement it; the machine's tests
// drive a fake.
#pragma once

#include <memory>

#include "offers/core/EOfferConditionType.h"
#include "platform/async/CancellationToken.h"
#include "platform/async/Task.h"

namespace brevok::OfferSystem {

class OfferDefinition;

class IOfferTrackerController {
public:
    virtual ~IOfferTrackerController() = default;
    // Ignored while active.
    virtual void StartObserving() = 0;
    // Ignored while not active; the state goes back to NONE.
    virtual void StopObserving() = 0;
    [[nodiscard]] virtual EOfferConditionState ConditionState() const = 0;
    // Completes when the state equals state (looked at once per frame); cancelled by token.
    virtual platform::Task<void> WaitFor(EOfferConditionState state, platform::CancellationToken token) = 0;
};

// Makes an offer's tracker controller (its trackers created and loaded).
class IOfferTrackerControllerFactory {
public:
    virtual ~IOfferTrackerControllerFactory() = default;
    [[nodiscard]] virtual std::unique_ptr<IOfferTrackerController> Create(OfferDefinition& offer) = 0;
};

}  // namespace brevok::OfferSystem
