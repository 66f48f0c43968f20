/*
 * Resolves the remote storage once, at construction, and answers whether the drone is enabled. A
 * missing storage list or storage leaves the pointer null, and the caller's default is then
 * returned.
 */
#include "daily/roaming_bonus/config/RoamingBonusRemoteConfig.h"

#include "app/remote_configs/RemoteConfigStorageManagers.h"
#include "app/remote_configs/RemoteConfigsExtensions.h"
#include "daily/roaming_bonus/config/RoamingBonusConfigs.h"

namespace brevok::RoamingBonus {

RoamingBonusRemoteConfig::RoamingBonusRemoteConfig(
    Quenby::RemoteConfigs::RemoteConfigStorageManagers* storages)
    : _storage(storages != nullptr ? storages->Find(StorageId) : nullptr) {}

bool RoamingBonusRemoteConfig::IsEnabled(bool defaultValue) const {
    return _storage != nullptr
               ? Quenby::RemoteConfigs::RemoteConfigsExtensions::GetBool(*_storage, EnabledKey, defaultValue)
               : defaultValue;
}

bool RoamingBonusRemoteConfigsWrapper::IsEnabled() const {
    // With IgnoreRemoteConfig set, the remote side is not asked at all; otherwise a missing
    // storage gives false.
    return _data.IgnoreRemoteConfig ? _data.IsEnabled : _remote.IsEnabled(false);
}

}  // namespace brevok::RoamingBonus
