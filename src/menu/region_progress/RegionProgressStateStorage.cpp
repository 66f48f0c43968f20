/*
 * Keeps one level number in memory and in the settings store; a save updates both, and a load
 * prefers the memory copy.
 */
#include "menu/region_progress/RegionProgressStateStorage.h"

#include "platform/store/ISettingsStore.h"

namespace brevok::RegionProgress {

int RegionProgressStateStorage::LoadLastActiveLevel(int defaultValue) {
    if (_lastActiveLevel) {
        return *_lastActiveLevel;
    }
    const std::string key = GetPrefsKey(PrefsKeys::LastActiveLevel);
    if (_store.HasKey(key)) {
        // Returned without filling the memory copy, so until the first save a load asks the store
        // again.
        return _store.GetInt(key, defaultValue);
    }
    SaveLastActiveLevel(defaultValue);
    return defaultValue;
}

void RegionProgressStateStorage::SaveLastActiveLevel(int level) {
    _lastActiveLevel = level;
    _store.SetInt(GetPrefsKey(PrefsKeys::LastActiveLevel), level);
    _store.Save();
}

std::string RegionProgressStateStorage::GetPrefsKey(std::string_view key) {
    std::string prefsKey(PrefsKeys::RegionProgress);
    prefsKey += '.';
    prefsKey += key;
    return prefsKey;
}

}  // namespace brevok::RegionProgress
