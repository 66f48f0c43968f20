/*
 * Keeps the active and started flags in memory and in the settings store, where they are written
 * as 1 or 0. A change sets the field, then the store, then raises the event, so a listener already
 * finds the new value in both.
 */
#include "pvp/region_rush/model/RegionRushStateSystem.h"

#include "platform/store/ISettingsStore.h"

namespace brevok::RegionRush {

RegionRushStateSystem::RegionRushStateSystem(platform::ISettingsStore& store) : _store(store) {
    _isActive = _store.GetInt(IsActiveKey, 0) == 1;
    // Started is restored only together with active: a stored active 0 with started 1 loads as
    // false for both, and the stored values stay as they are.
    _isStarted = _isActive && _store.GetInt(IsStartedKey, 0) == 1;
    _isInitialized = true;
}

void RegionRushStateSystem::ChangeActiveState(bool isActive) {
    if (_isActive == isActive && !_isInitialized) {
        return;
    }
    _isActive = isActive;
    _store.SetInt(IsActiveKey, isActive ? 1 : 0);
    ActiveStateChanged.Invoke(isActive);
}

void RegionRushStateSystem::ChangeStartedState(bool isStarted) {
    if (_isStarted == isStarted && !_isInitialized) {
        return;
    }
    _isStarted = isStarted;
    _store.SetInt(IsStartedKey, isStarted ? 1 : 0);
    StartedStateChanged.Invoke(isStarted);
}

}  // namespace brevok::RegionRush
