// The app-wide choice of which value set every storage getter reads (Default, Saved or Remote), and
// the highest state currently allowed. One instance per app, shared by all storage managers; both
// states start at Default. Main thread only.
#pragma once

#include "app/remote_configs/EStoragesState.h"
#include "platform/core/Event.h"

namespace Quenby::RemoteConfigs {

class RemoteConfigsStateProvider final {
public:
    RemoteConfigsStateProvider() = default;
    RemoteConfigsStateProvider(const RemoteConfigsStateProvider&) = delete;
    RemoteConfigsStateProvider& operator=(const RemoteConfigsStateProvider&) = delete;

    [[nodiscard]] EStoragesState CurrentState() const { return _currentState; }
    [[nodiscard]] EStoragesState MaxState() const { return _maxState; }

    // Moves to state and raises StateChanged when state is not above MaxState; otherwise changes
    // nothing and returns false.
    bool TrySetState(EStoragesState state);
    // Sets MaxState only: no event, CurrentState unchanged.
    void SetMaxState(EStoragesState state) { _maxState = state; }
    // The providers' move: with setAsMaxState, MaxState becomes state first (down as well as up); then
    // as TrySetState.
    void SetCurrentState(EStoragesState state, bool setAsMaxState);

    platform::Event<EStoragesState> StateChanged;

private:
    EStoragesState _currentState = EStoragesState::Default;
    EStoragesState _maxState = EStoragesState::Default;
};

}  // namespace Quenby::RemoteConfigs
