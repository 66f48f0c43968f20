// Makes an offer's state machine through the container, set up for the offer.
#pragma once

#include <memory>

#include "platform/async/CancellationToken.h"
#include "platform/di/Inject.h"

namespace platform::di {
class Container;
}

namespace brevok::OfferSystem {

class IOfferTrackerController;
class OfferDefinition;
class OfferSystemStateMachine;

// Keeps nothing about any offer, so one instance can serve them all.
class OfferSystemStateMachineFactory {
public:
    using Inject = platform::di::Inject<platform::di::Container&>;
    explicit OfferSystemStateMachineFactory(platform::di::Container& container) : _container(container) {}
    OfferSystemStateMachineFactory(const OfferSystemStateMachineFactory&) = delete;
    OfferSystemStateMachineFactory& operator=(const OfferSystemStateMachineFactory&) = delete;

    // The caller owns the returned machine. The machine keeps a plain pointer to definition, so
    // the definition must live at least as long as the machine does.
    [[nodiscard]] std::unique_ptr<OfferSystemStateMachine> Create(OfferDefinition& definition,
                                                                  IOfferTrackerController& trackerController,
                                                                  platform::CancellationToken lifecycleToken);

private:
    // Not owned: the container must outlive this factory.
    platform::di::Container& _container;
};

}  // namespace brevok::OfferSystem
