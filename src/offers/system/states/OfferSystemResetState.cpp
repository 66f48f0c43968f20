#include "offers/system/states/OfferSystemResetState.h"

#include "offers/core/OfferDefinition.h"
#include "offers/system/OfferButtonsDisplayRegistry.h"
#include "offers/system/OfferPresentationQueue.h"
#include "offers/system/OfferSystemStateMachine.h"
#include "offers/system/states/OfferSystemCooldownState.h"

namespace brevok::OfferSystem {

platform::Task<void> OfferSystemResetState::ProcessState() {
    OfferDefinition& definition = Definition();
    definition.TriggerDefinition().Reset();
    definition.TargetDefinition().Reset();
    definition.ChangeWasShownInThisCycle(false);
    _queue.Remove(definition);
    _buttons.TryRemove(definition);
    StateMachine().Enter<OfferSystemCooldownState>();
    co_return;
}

}  // namespace brevok::OfferSystem
