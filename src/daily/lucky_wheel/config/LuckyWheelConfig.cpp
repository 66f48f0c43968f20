/*
 * Loads the local gate settings and resolves them against remote values. A request passes through
 * the wrapper, which either answers from the local data or asks the remote reader with the local
 * value as its fallback.
 */
#include "daily/lucky_wheel/config/LuckyWheelConfig.h"

#include "app/remote_configs/RemoteConfigStorageManagers.h"
#include "app/remote_configs/RemoteConfigsExtensions.h"
#include "platform/store/JsonRecordReader.h"

namespace brevok::App::LuckyWheel {

LuckyWheelConfig LuckyWheelConfig::Load(const nlohmann::json& json, const std::string& source) {
    LuckyWheelConfig config;
    platform::JsonRecordReader reader(json, source, "LuckyWheelConfig");
    reader.Read("ignore_remote_config", config._remoteConfigData._ignoreRemoteConfig);
    reader.Read("is_enabled", config._remoteConfigData._isEnabled);
    reader.Read("activate_from_level", config._remoteConfigData._activateFromLevel);
    return config;
}

// The storage is looked up once, here; without a manager or a matching storage the pointer stays
// null and both getters return their default.
LuckyWheelRemoteConfig::LuckyWheelRemoteConfig(Quenby::RemoteConfigs::RemoteConfigStorageManagers* storages)
    : _storage(storages != nullptr ? storages->Find(StorageId) : nullptr) {}

bool LuckyWheelRemoteConfig::IsEnabled(bool defaultValue) const {
    return _storage != nullptr
               ? Quenby::RemoteConfigs::RemoteConfigsExtensions::GetBool(*_storage, EnabledKey, defaultValue)
               : defaultValue;
}

int LuckyWheelRemoteConfig::ActivateFromLevel(int defaultValue) const {
    return _storage != nullptr ? Quenby::RemoteConfigs::RemoteConfigsExtensions::GetInt(
                                     *_storage, ActivateFromLevelKey, defaultValue)
                               : defaultValue;
}

// With a local true and a remote false the result is false; with IgnoreRemoteConfig set it is
// true, and the remote side is not asked.
bool LuckyWheelConfigWrapper::IsEnabled() const {
    const LuckyWheelRemoteConfigData& local = _config.RemoteConfigData();
    return local.IgnoreRemoteConfig() ? local.IsEnabled() : _remote.IsEnabled(local.IsEnabled());
}

// With a local level of 4 and no remote value the result is 4; a remote 10 replaces it unless
// IgnoreRemoteConfig is set.
int LuckyWheelConfigWrapper::ActivateFromLevel() const {
    const LuckyWheelRemoteConfigData& local = _config.RemoteConfigData();
    return local.IgnoreRemoteConfig() ? local.ActivateFromLevel()
                                      : _remote.ActivateFromLevel(local.ActivateFromLevel());
}

}  // namespace brevok::App::LuckyWheel
