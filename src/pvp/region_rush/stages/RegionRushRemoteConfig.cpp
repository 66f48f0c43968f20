/*
 * Resolves the race's switch and start level in two layers. The inner class asks the remote
 * storage and falls back to the caller's default; the wrapper supplies that default from the
 * config or skips the remote layer altogether.
 */
#include "pvp/region_rush/stages/RegionRushRemoteConfig.h"

#include "app/remote_configs/RemoteConfigStorageManagers.h"
#include "app/remote_configs/RemoteConfigsExtensions.h"
#include "pvp/region_rush/stages/RegionRushConfig.h"

namespace brevok::RegionRush {

// The storage is looked up once, here. With no managers, or no storage found, the pointer stays
// null and both getters return their defaults.
RegionRushRemoteConfig::RegionRushRemoteConfig(Quenby::RemoteConfigs::RemoteConfigStorageManagers* storages)
    : _storage(storages != nullptr ? storages->Find(StorageId) : nullptr) {}

bool RegionRushRemoteConfig::IsEnabled(bool defaultValue) const {
    return _storage != nullptr
               ? Quenby::RemoteConfigs::RemoteConfigsExtensions::GetBool(*_storage, EnabledKey, defaultValue)
               : defaultValue;
}

int RegionRushRemoteConfig::ActivateFromLevel(int defaultValue) const {
    return _storage != nullptr ? Quenby::RemoteConfigs::RemoteConfigsExtensions::GetInt(
                                     *_storage, AvailableFromLevelKey, defaultValue)
                               : defaultValue;
}

bool RegionRushRemoteConfigWrapper::IsEnabled() const {
    const auto& data = _config.RemoteConfigData();
    return data.IgnoreRemoteConfig ? data.IsEnabled : _remote.IsEnabled(data.IsEnabled);
}

int RegionRushRemoteConfigWrapper::ActivateFromLevel() const {
    const auto& data = _config.RemoteConfigData();
    // With a local level of 12, ignoring the remote gives 12 whatever the storage holds; otherwise
    // 12 is only the fallback.
    return data.IgnoreRemoteConfig ? data.ActivateFromLevel
                                   : _remote.ActivateFromLevel(data.ActivateFromLevel);
}

}  // namespace brevok::RegionRush
