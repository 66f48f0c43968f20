// The wheel's feature gate: the asset's local switch and activation level, and the remote values of
// the "meta" storage that replace them unless the asset says to ignore remote configuration.
// Loaded from configs/lucky_wheel/lucky_wheel.json. Main thread only.
#pragma once

#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "platform/di/Inject.h"

namespace Quenby::RemoteConfigs {
class RemoteConfigStorageManager;
class RemoteConfigStorageManagers;
}  // namespace Quenby::RemoteConfigs

namespace brevok::App::LuckyWheel {

struct LuckyWheelRemoteConfigData {
    bool _ignoreRemoteConfig = false;
    bool _isEnabled = true;
    int _activateFromLevel = 4;

    [[nodiscard]] bool IgnoreRemoteConfig() const { return _ignoreRemoteConfig; }
    [[nodiscard]] bool IsEnabled() const { return _isEnabled; }
    [[nodiscard]] int ActivateFromLevel() const { return _activateFromLevel; }
};

struct LuckyWheelConfig {
    LuckyWheelRemoteConfigData _remoteConfigData;

    [[nodiscard]] const LuckyWheelRemoteConfigData& RemoteConfigData() const { return _remoteConfigData; }
    // Keys "ignore_remote_config", "is_enabled", "activate_from_level"; missing ones keep the defaults.
    [[nodiscard]] static LuckyWheelConfig Load(const nlohmann::json& json, const std::string& source);
};

// Reads the "meta" storage anew at every call.
class LuckyWheelRemoteConfig final {
public:
    static constexpr std::string_view StorageId = "meta";
    static constexpr std::string_view EnabledKey = "meta_daily_spins_enabled";
    static constexpr std::string_view ActivateFromLevelKey = "meta_daily_spins_activate_from_level";

    using Inject = platform::di::Inject<Quenby::RemoteConfigs::RemoteConfigStorageManagers*>;
    explicit LuckyWheelRemoteConfig(Quenby::RemoteConfigs::RemoteConfigStorageManagers* storages);

    // The remote value, or defaultValue when the storage or the key is missing.
    [[nodiscard]] bool IsEnabled(bool defaultValue) const;
    [[nodiscard]] int ActivateFromLevel(int defaultValue) const;

private:
    Quenby::RemoteConfigs::RemoteConfigStorageManager* _storage = nullptr;
};

class LuckyWheelConfigWrapper final {
public:
    using Inject = platform::di::Inject<const LuckyWheelRemoteConfig&, const LuckyWheelConfig&>;
    LuckyWheelConfigWrapper(const LuckyWheelRemoteConfig& remote, const LuckyWheelConfig& config)
        : _remote(remote), _config(config) {}

    // The local switch with IgnoreRemoteConfig, else the remote one with the local as default.
    [[nodiscard]] bool IsEnabled() const;
    // The local level with IgnoreRemoteConfig, else the remote one with the local as default.
    [[nodiscard]] int ActivateFromLevel() const;

private:
    const LuckyWheelRemoteConfig& _remote;
    const LuckyWheelConfig& _config;
};

}  // namespace brevok::App::LuckyWheel
