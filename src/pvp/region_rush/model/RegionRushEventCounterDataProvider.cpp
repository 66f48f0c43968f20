/*
 * Reads the stored count once at construction and then writes through on every increment, so a
 * stored 4 becomes 5 in memory, in the store and in the returned value.
 */
#include "pvp/region_rush/model/RegionRushEventCounterDataProvider.h"

#include "platform/store/ISettingsStore.h"

namespace brevok::RegionRush {

RegionRushEventCounterDataProvider::RegionRushEventCounterDataProvider(platform::ISettingsStore& store)
    : _store(store), _lifetimeEventsCount(store.GetInt(Key, 0)) {}

int RegionRushEventCounterDataProvider::IncEventCount() {
    ++_lifetimeEventsCount;
    _store.SetInt(Key, _lifetimeEventsCount);
    return _lifetimeEventsCount;
}

}  // namespace brevok::RegionRush
