/*
 * Looks both values up in the storage on each call and keeps no copy, so a changed remote value
 * shows at the next call; the caller's default goes along with the lookup.
 */
#include "menu/region_progress/RegionProgressRemoteConfig.h"

#include "app/remote_configs/RemoteConfigsExtensions.h"

namespace brevok::RegionProgress {

bool RegionProgressRemoteConfig::GetIsEnabled(bool defaultValue) const {
    return Quenby::RemoteConfigs::RemoteConfigsExtensions::GetBool(
        _storage, RemoteConfigsKeys::region_progress_enabled, defaultValue);
}

int RegionProgressRemoteConfig::GetAvailableFromLevel(int defaultValue) const {
    return Quenby::RemoteConfigs::RemoteConfigsExtensions::GetInt(
        _storage, RemoteConfigsKeys::region_progress_available_from_level, defaultValue);
}

}  // namespace brevok::RegionProgress
