/*
 * Listens for purchase notices and, for each bought offer that has a machine, enters purchased if
 * the claim succeeds.
 */
#include "offers/system/OfferPurchaseController.h"

#include <vector>

#include "offers/core/IOffersPurchaseObserver.h"
#include "offers/core/OfferDefinition.h"
#include "offers/system/OfferSystemStateMachine.h"
#include "offers/system/states/OfferSystemPurchasedState.h"

namespace brevok::OfferSystem {

void OfferPurchaseController::Initialize() {
    _subscriptions.Add(_observer.OffersPurchased, [this](const std::vector<OfferDefinition*>& definitions) {
        for (OfferDefinition* definition : definitions) {
            OfferSystemStateMachine* machine = definition->StateMachine();
            // The machine is tested first, so an offer without one does not use up the claim on
            // its purchase.
            if (machine != nullptr && _observer.TryClaimPurchase(*definition)) {
                machine->EnterPurchased();
            }
        }
    });
}

}  // namespace brevok::OfferSystem
