/*
 * Caches the choice in memory and goes through LoadOnce before every use, so the store is read at
 * most once per instance.
 */
#include "battle/partial_move/PartialMoveStorage.h"

#include "platform/store/ISettingsStore.h"

namespace brevok::Gameplays {

bool PartialMoveStorage::IsEnabled() {
    LoadOnce();
    return _isEnabled;
}

void PartialMoveStorage::SetEnabled(bool isEnabled) {
    // Marks the value as loaded, so a later IsEnabled keeps the new choice without reading the
    // store.
    LoadOnce();
    _isEnabled = isEnabled;
    _store.SetInt(Key, isEnabled ? 1 : 0);
    _store.Save();
}

void PartialMoveStorage::LoadOnce() {
    if (_isLoaded) {
        return;
    }
    _isLoaded = true;
    _isEnabled = _store.GetInt(Key, 0) == 1;
}

}  // namespace brevok::Gameplays
