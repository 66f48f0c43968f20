/*
 * Holds what the window states share: the active flag, the watch on the machine's changes, and a
 * callback list that can be passed from state to state.
 */
#include "pvp/region_rush/windows/IRegionRushUIState.h"

#include "pvp/region_rush/windows/RegionRushUIStateMachine.h"

namespace brevok::RegionRush {

// The subscription captures this, so it ends here; the machine must still be alive then.
BaseRegionRushUIState::~BaseRegionRushUIState() {
    if (_stateMachine != nullptr) {
        _stateMachine->StateChanged.Unsubscribe(_stateChanged);
    }
}

void BaseRegionRushUIState::Enter(std::string_view placement, std::function<void()> completed) {
    // Set before OnEnter, so the derived state already counts as active there; Exit likewise
    // clears it before OnExit.
    _isActive = true;
    OnEnter(placement, std::move(completed));
}

void BaseRegionRushUIState::Exit() {
    _isActive = false;
    OnExit();
}

void BaseRegionRushUIState::SetupStateMachine(RegionRushUIStateMachine& stateMachine) {
    _stateMachine = &stateMachine;
    _stateChanged = stateMachine.StateChanged.Subscribe([this](IRegionRushUIState&) {
        if (_stateMachine->IsCurrent<States::RegionRushNoneUIState>()) {
            NoneStateEntered.Invoke();
        }
    });
}

void RegionRushUICallbacks::Add(std::function<void()> callback) {
    if (callback) {
        _callbacks.push_back(std::move(callback));
    }
}

RegionRushUICallbacks RegionRushUICallbacks::Take() {
    RegionRushUICallbacks taken;
    taken._callbacks.swap(_callbacks);
    return taken;
}

void RegionRushUICallbacks::Append(RegionRushUICallbacks&& other) {
    for (auto& callback : other._callbacks) {
        _callbacks.push_back(std::move(callback));
    }
    other._callbacks.clear();
}

void RegionRushUICallbacks::InvokeAndClear() {
    std::vector<std::function<void()>> callbacks;
    // The list is emptied first, so a callback may add another without disturbing this loop; the
    // new one waits for the next call.
    callbacks.swap(_callbacks);
    for (auto& callback : callbacks) {
        callback();
    }
}

}  // namespace brevok::RegionRush
