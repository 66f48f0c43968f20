/*
 * Gates every move to a new state by the highest state allowed.
 */
#include "app/remote_configs/RemoteConfigsStateProvider.h"

namespace Quenby::RemoteConfigs {

bool RemoteConfigsStateProvider::TrySetState(EStoragesState state) {
    if (state > _maxState) {
        return false;
    }
    // Stored before the event is raised, so handlers that call CurrentState see the new state.
    _currentState = state;
    StateChanged.Invoke(state);
    return true;
}

void RemoteConfigsStateProvider::SetCurrentState(EStoragesState state, bool setAsMaxState) {
    if (setAsMaxState) {
        _maxState = state;
    }
    (void)TrySetState(state);
}

}  // namespace Quenby::RemoteConfigs
