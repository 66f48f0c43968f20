/*
 * Keeps two random ids in memory and in the settings store, restoring them on construction and
 * redrawing them when the race resets.
 */
#include "pvp/region_rush/model/RegionRushUniqueIdSystem.h"

#include "platform/store/ISettingsStore.h"
#include "pvp/region_rush/model/RegionRushRandom.h"

namespace brevok::RegionRush {

RegionRushUniqueIdSystem::RegionRushUniqueIdSystem(platform::ISettingsStore& store, RegionRushRandom& random)
    : _store(store), _random(random) {
    // HasKey decides, not a default value, because 0 is itself an id that can be drawn.
    _uniqueStageId = _store.HasKey(StageIdKey) ? _store.GetInt(StageIdKey, 0) : Create(StageIdKey);
    _uniqueCycleId = _store.HasKey(CycleIdKey) ? _store.GetInt(CycleIdKey, 0) : Create(CycleIdKey);
}

void RegionRushUniqueIdSystem::ResetRequested(bool isFullReset) {
    _uniqueStageId = Create(StageIdKey);
    if (isFullReset) {
        _uniqueCycleId = Create(CycleIdKey);
    }
}

int RegionRushUniqueIdSystem::Create(const char* key) {
    // The upper bound is exclusive, so the largest int is not drawn.
    const int id = _random.Range(0, 2147483647);
    _store.SetInt(key, id);
    return id;
}

}  // namespace brevok::RegionRush
