// Owns an offer's machine for its lifecycle: restores it (or starts it in cooldown), relays its
// state changes to the lifecycle while started, and parks it in stopped when stopped.
#pragma once

#include <functional>
#include <memory>

#include "platform/async/CancellationToken.h"
#include "platform/core/Event.h"

namespace brevok::OfferSystem {

class IOfferTrackerController;
class OfferDefinition;
class OfferSystemStateMachine;
class OfferSystemStateMachineFactory;

class OfferLifecycleStateMachineController {
public:
    explicit OfferLifecycleStateMachineController(OfferSystemStateMachineFactory& factory);
    ~OfferLifecycleStateMachineController();
    OfferLifecycleStateMachineController(const OfferLifecycleStateMachineController&) = delete;
    OfferLifecycleStateMachineController& operator=(const OfferLifecycleStateMachineController&) = delete;

    // Creates the machine, attaches it to the definition, restores the saved state or enters cooldown.
    void Setup(OfferDefinition& definition, IOfferTrackerController& trackerController,
               platform::CancellationToken lifecycleToken);
    // Relays state changes to callback (one subscription); a machine in stopped starts over from reset.
    void Start(std::function<void()> callback);
    // Unsubscribes and enters stopped.
    void Stop();

    [[nodiscard]] OfferSystemStateMachine* StateMachine() const { return _stateMachine.get(); }

private:
    OfferSystemStateMachineFactory& _factory;
    std::unique_ptr<OfferSystemStateMachine> _stateMachine;
    std::function<void()> _callback;
    platform::SubscriptionId _subscription = 0;
};

}  // namespace brevok::OfferSystem
