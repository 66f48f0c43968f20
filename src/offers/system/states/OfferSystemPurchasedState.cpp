#include "offers/system/states/OfferSystemPurchasedState.h"

#include "app/info/IDateTimeProvider.h"
#include "offers/core/OfferDefinition.h"
#include "offers/system/OfferSystemStateMachine.h"
#include "offers/system/states/OfferSystemCycleCompletedState.h"

namespace brevok::OfferSystem {

platform::Task<void> OfferSystemPurchasedState::ProcessState() {
    Definition().TimeDefinition().SetLastBoughtTime(Definition().Id(), _dateTimeProvider.Now());
    StateMachine().Enter<OfferSystemCycleCompletedState>();
    co_return;
}

}  // namespace brevok::OfferSystem
