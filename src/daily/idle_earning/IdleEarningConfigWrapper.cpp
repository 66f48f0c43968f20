/*
 * Answers the two gate questions by layering: a remote value wins over the asset's, unless the
 * asset says to ignore remote values. A missing storage falls through to the asset's value, handed
 * in as the default.
 */
#include "daily/idle_earning/IdleEarningConfigWrapper.h"

#include "app/remote_configs/RemoteConfigStorageManagers.h"
#include "app/remote_configs/RemoteConfigsExtensions.h"

namespace brevok::IdleEarning {

namespace RemoteConfigs = Quenby::RemoteConfigs;

// The storage is looked up once, so one registered later is not picked up, while its values are
// read at each call.
IdleEarningRemoteConfig::IdleEarningRemoteConfig(RemoteConfigs::RemoteConfigStorageManagers* storages)
    : _storage(storages != nullptr ? storages->Find(StorageId) : nullptr) {}

bool IdleEarningRemoteConfig::IsEnabled(bool defaultValue) const {
    return _storage != nullptr
               ? RemoteConfigs::RemoteConfigsExtensions::GetBool(*_storage, EnabledKey, defaultValue)
               : defaultValue;
}

int IdleEarningRemoteConfig::ActivateFromLevel(int defaultValue) const {
    return _storage != nullptr
               ? RemoteConfigs::RemoteConfigsExtensions::GetInt(*_storage, ActivateFromLevelKey, defaultValue)
               : defaultValue;
}

bool IdleEarningConfigWrapper::IsEnabled() const {
    const IdleEarningRemoteConfigData& local = _configs.RemoteConfigData();
    // An asset value of false with a remote true gives true, or false when IgnoreRemoteConfig is
    // set.
    return local.IgnoreRemoteConfig ? local.IsEnabled : _remote.IsEnabled(local.IsEnabled);
}

int IdleEarningConfigWrapper::ActivateFromLevel() const {
    const IdleEarningRemoteConfigData& local = _configs.RemoteConfigData();
    return local.IgnoreRemoteConfig ? local.ActivateFromLevel
                                    : _remote.ActivateFromLevel(local.ActivateFromLevel);
}

}  // namespace brevok::IdleEarning
