/*
 * Keeps one offer's states and carries out each switch between them. Setup has to run first, since
 * it makes the states and sets the definition that gives the save key and the store. After that a
 * caller enters a state by type, by id or from the save, and all of these end in EnterState. That
 * method can be entered again from a StateChanged listener, so the order of its steps matters.
 */
#include "offers/system/OfferSystemStateMachine.h"

#include <cassert>

#include "app/info/IDateTimeProvider.h"
#include "offers/core/OfferDefinition.h"
#include "offers/system/OfferButtonsDisplayRegistry.h"
#include "offers/system/OfferPresentationQueue.h"
#include "offers/system/OfferTimeScheduler.h"
#include "offers/system/states/OfferSystemCooldownState.h"
#include "offers/system/states/OfferSystemCycleCompletedState.h"
#include "offers/system/states/OfferSystemExpiredState.h"
#include "offers/system/states/OfferSystemPurchasedState.h"
#include "offers/system/states/OfferSystemReadyToShowState.h"
#include "offers/system/states/OfferSystemResetState.h"
#include "offers/system/states/OfferSystemShowingState.h"
#include "offers/system/states/OfferSystemShownState.h"
#include "offers/system/states/OfferSystemStoppedState.h"
#include "offers/system/states/OfferSystemTrackersState.h"
#include "platform/core/Log.h"
#include "platform/di/Container.h"
#include "platform/store/ISettingsStore.h"

namespace brevok::OfferSystem {

OfferSystemStateMachine::~OfferSystemStateMachine() {
    // A suspended wait of the current state sees its token cancelled before it looks at the state again.
    if (_currentState != nullptr) {
        // InternalExit is not called: destroying the machine is no transition, and the saved id is
        // left for the next session.
        _currentState->EndEntry();
    }
}

template <class T>
void OfferSystemStateMachine::AddState() {
    // The exact type is compared, so each state type is held once. A second Setup keeps the states
    // already made and only hands them the new arguments.
    for (const auto& state : _states) {
        const BaseOfferSystemState& held = *state;
        if (typeid(held) == typeid(T)) {
            return;
        }
    }
    _states.push_back(_container.Instantiate<T>());
}

void OfferSystemStateMachine::Setup(OfferDefinition& definition, IOfferTrackerController& trackerController,
                                    platform::CancellationToken lifecycleToken) {
    // Kept as a plain pointer, so the definition must outlive the machine.
    _definition = &definition;
    AddState<OfferSystemCooldownState>();
    AddState<OfferSystemTrackersState>();
    AddState<OfferSystemReadyToShowState>();
    AddState<OfferSystemShownState>();
    AddState<OfferSystemResetState>();
    AddState<OfferSystemPurchasedState>();
    AddState<OfferSystemStoppedState>();
    AddState<OfferSystemExpiredState>();
    AddState<OfferSystemShowingState>();
    AddState<OfferSystemCycleCompletedState>();
    // A separate loop, so that each state is already in _states before the first one is set up.
    for (const auto& state : _states) {
        state->Setup(*this, lifecycleToken, definition, trackerController);
    }
}

std::string_view OfferSystemStateMachine::CurrentStateId() const {
    return _currentState == nullptr ? std::string_view() : _currentState->GetStateId();
}

// Changing this format or an offer's id orphans the saved state, and TryRestoreFromSave then
// returns false.
std::string OfferSystemStateMachine::SaveKey() const {
    return "offer." + _definition->Id() + ".state_machine";
}

BaseOfferSystemState& OfferSystemStateMachine::FindState(std::type_index type) const {
    for (const auto& state : _states) {
        const BaseOfferSystemState& held = *state;
        if (std::type_index(typeid(held)) == type) {
            return *state;
        }
    }
    // With asserts compiled out, the first state made, the cooldown state, is returned instead.
    assert(false && "OfferSystemStateMachine->FindState: Setup did not make this state");
    return *_states.front();
}

void OfferSystemStateMachine::EnterPurchased() {
    assert(_definition != nullptr && "OfferSystemStateMachine->EnterPurchased: Setup first");
    const app::DateTime lastBought = _definition->TimeDefinition().LastBoughtTime();
    Enter<OfferSystemPurchasedState>();
    // An unchanged time means the first entry did not stamp the purchase. If it was 10:00 before
    // and is still 10:00 in the stopped state, purchased is entered again; if it is now 12:00, the
    // machine stays stopped.
    if (IsInState<OfferSystemStoppedState>() && _definition->TimeDefinition().LastBoughtTime() == lastBought) {
        Enter<OfferSystemPurchasedState>();
    }
}

bool OfferSystemStateMachine::TryEnterById(std::string_view stateId) {
    for (const auto& state : _states) {
        if (state->GetStateId() == stateId) {
            // Unlike Enter, this does not check the current state, so naming its id exits it and
            // starts it afresh.
            EnterState(*state);
            return true;
        }
    }
    return false;
}

bool OfferSystemStateMachine::TryRestoreFromSave() {
    const std::string saved = _definition->Settings().GetString(SaveKey(), "");
    if (saved.empty()) {
        return false;
    }
    return TryEnterById(saved);
}

void OfferSystemStateMachine::EnterState(BaseOfferSystemState& state) {
    if (_currentState != nullptr) {
        _currentState->InternalExit();
        _currentState->EndEntry();
    }
    _currentState = &state;
    platform::Log::Info("OfferSystemStateMachine", "EnterState",
                        _definition->Id() + " enters " + std::string(state.GetStateId()));
    platform::ISettingsStore& store = _definition->Settings();
    // Saved before listeners run: a listener that enters another state saves that id later, so the
    // store ends with the state the machine is really in.
    store.SetString(SaveKey(), state.GetStateId());
    store.Save();
    StateChanged.Invoke();
    // If a listener of the purchased entry enters stopped, the nested call has already begun
    // stopped, and purchased must not start its work here. A state can therefore be exited without
    // having begun.
    if (_currentState == &state) {
        state.BeginEntry();
    }
}

}  // namespace brevok::OfferSystem
