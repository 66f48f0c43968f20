/*
 * Processing starts first, so the definitions and lifecycles exist before session tracking is
 * requested.
 */
#include "offers/system/OffersInitializer.h"

#include "offers/core/OffersSessionTracker.h"
#include "offers/system/OffersOrchestrator.h"

namespace brevok::OfferSystem {

void OffersInitializer::Initialize() {
    _orchestrator.StartOffersProcessing();
    _sessionTracker.StartTrackingDelayed();
}

}  // namespace brevok::OfferSystem
