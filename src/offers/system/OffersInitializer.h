// Starts the offers at container start: the orchestrator's processing, then the session
// tracker's delayed tracking.
#pragma once

#include "platform/di/Hooks.h"
#include "platform/di/Inject.h"

namespace brevok::OfferSystem {

class OffersOrchestrator;
class OffersSessionTracker;

class OffersInitializer final : public platform::di::IInitializable {
public:
    using Inject = platform::di::Inject<OffersOrchestrator&, OffersSessionTracker&>;
    OffersInitializer(OffersOrchestrator& orchestrator, OffersSessionTracker& sessionTracker)
        : _orchestrator(orchestrator), _sessionTracker(sessionTracker) {}
    OffersInitializer(const OffersInitializer&) = delete;
    OffersInitializer& operator=(const OffersInitializer&) = delete;

    void Initialize() override;

private:
    OffersOrchestrator& _orchestrator;
    OffersSessionTracker& _sessionTracker;
};

}  // namespace brevok::OfferSystem
