/*
 * Loads the asset's settings and decides between them and the remote value. With an asset level of
 * 5 and a remote level of 8, the provider returns 8, or 5 if IgnoreRemoteConfig is set or no
 * remote value exists.
 */
#include "pvp/matches/config/PvpConfig.h"

#include "app/remote_configs/RemoteConfigStorageManagers.h"
#include "app/remote_configs/RemoteConfigsExtensions.h"
#include "platform/store/JsonRecordReader.h"

namespace brevok::Pvp {

PvpConfig PvpConfig::Load(const nlohmann::json& json, const std::string& source) {
    PvpConfig config;
    platform::JsonRecordReader reader(json, source, "PvpConfig");
    reader.Read("ignore_remote_config", config.Data.IgnoreRemoteConfig);
    reader.Read("pvp_activate_from_level", config.Data.PvpActivateFromLevel);
    return config;
}

// The storage is looked up once, here; storages may be null, and then the default is returned at
// every call.
PvpRemoteConfig::PvpRemoteConfig(Quenby::RemoteConfigs::RemoteConfigStorageManagers* storages)
    : _storage(storages != nullptr ? storages->Find(StorageId) : nullptr) {}

int PvpRemoteConfig::GetActivateFromLevel(int defaultValue) const {
    return _storage != nullptr ? Quenby::RemoteConfigs::RemoteConfigsExtensions::GetInt(
                                     *_storage, ActivateFromLevelKey, defaultValue)
                               : defaultValue;
}

int PvpConfigProvider::GetActivateFromLevel() const {
    return _config.IgnoreRemoteConfig() ? _config.PvpActivateFromLevel()
                                        : _remote.GetActivateFromLevel(_config.PvpActivateFromLevel());
}

}  // namespace brevok::Pvp
