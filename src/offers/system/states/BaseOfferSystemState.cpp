#include "offers/system/states/BaseOfferSystemState.h"

#include "offers/core/IOfferTrackerController.h"
#include "offers/system/OfferSystemStateMachine.h"
#include "offers/system/OfferTimeScheduler.h"
#include "offers/system/states/OfferSystemExpiredState.h"
#include "offers/system/states/OfferSystemResetState.h"

namespace brevok::OfferSystem {

BaseOfferSystemState::~BaseOfferSystemState() = default;

void BaseOfferSystemState::Setup(OfferSystemStateMachine& stateMachine,
                                 platform::CancellationToken lifecycleToken, OfferDefinition& definition,
                                 IOfferTrackerController& trackerController) {
    _stateMachine = &stateMachine;
    _lifecycleToken = std::move(lifecycleToken);
    _definition = &definition;
    _trackerController = &trackerController;
}

platform::Task<void> BaseOfferSystemState::ProcessState() {
    co_return;
}

platform::CancellationToken BaseOfferSystemState::Token() const {
    return _source ? _source->Token() : platform::CancellationToken();
}

void BaseOfferSystemState::BeginEntry() {
    _source.emplace(platform::CancellationTokenSource::CreateLinkedTokenSource({_lifecycleToken}));
    ProcessState().Forget();
}

void BaseOfferSystemState::EndEntry() {
    if (_source) {
        _source->Cancel();
        _source.reset();
    }
}

platform::Task<void> BaseOfferSystemState::WhenCantBeShownByTarget(OfferTimeScheduler& scheduler,
                                                                   platform::CancellationToken token) {
    co_await TrackerController().WaitFor(EOfferConditionState::CAN_NOT_BE_SHOWN, token);
    if (scheduler.IsDurationPassed(Definition())) {
        StateMachine().Enter<OfferSystemExpiredState>();
    } else {
        StateMachine().Enter<OfferSystemResetState>();
    }
}

}  // namespace brevok::OfferSystem
