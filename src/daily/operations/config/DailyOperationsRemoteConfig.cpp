/*
 * The storage is looked up once, at construction, and the pointer kept; the switch itself is asked
 * of it at each IsEnabled call.
 */
#include "daily/operations/config/DailyOperationsRemoteConfig.h"

#include "app/remote_configs/RemoteConfigStorageManagers.h"
#include "app/remote_configs/RemoteConfigsExtensions.h"

namespace brevok::App::DailyOperations::Configs {

// A null storages pointer is accepted and leaves _storage null, just as a failed lookup does.
DailyOperationsRemoteConfig::DailyOperationsRemoteConfig(
    Quenby::RemoteConfigs::RemoteConfigStorageManagers* storages)
    : _storage(storages != nullptr ? storages->Find(RemoteKeys::Id) : nullptr) {}

bool DailyOperationsRemoteConfig::IsEnabled(bool defaultValue) const {
    return _storage != nullptr ? Quenby::RemoteConfigs::RemoteConfigsExtensions::GetBool(
                                     *_storage, RemoteKeys::event_daily_operations_enabled, defaultValue)
                               : defaultValue;
}

}  // namespace brevok::App::DailyOperations::Configs
