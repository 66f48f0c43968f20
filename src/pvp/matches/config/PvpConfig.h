// From which campaign level PvP opens: the asset's level, overridden by the remote value
// "pvp_activate_from_level" (storage "pvp") unless IgnoreRemoteConfig is set. Loaded from
// configs/pvp/pvp.json.
#pragma once

#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "platform/di/Inject.h"

namespace Quenby::RemoteConfigs {
class RemoteConfigStorageManager;
class RemoteConfigStorageManagers;
}  // namespace Quenby::RemoteConfigs

namespace brevok::Pvp {

struct RCData {
    bool IgnoreRemoteConfig = false;
    int PvpActivateFromLevel = 5;
};

struct PvpConfig {
    RCData Data;
    [[nodiscard]] bool IgnoreRemoteConfig() const { return Data.IgnoreRemoteConfig; }
    [[nodiscard]] int PvpActivateFromLevel() const { return Data.PvpActivateFromLevel; }
    [[nodiscard]] static PvpConfig Load(const nlohmann::json& json, const std::string& source);
};

// Reads "pvp_activate_from_level" of the "pvp" storage, anew at every call.
class PvpRemoteConfig final {
public:
    static constexpr std::string_view StorageId = "pvp";
    static constexpr std::string_view ActivateFromLevelKey = "pvp_activate_from_level";

    using Inject = platform::di::Inject<Quenby::RemoteConfigs::RemoteConfigStorageManagers*>;
    explicit PvpRemoteConfig(Quenby::RemoteConfigs::RemoteConfigStorageManagers* storages);

    // The remote level, or defaultValue when the storage or the key is missing.
    [[nodiscard]] int GetActivateFromLevel(int defaultValue) const;

private:
    Quenby::RemoteConfigs::RemoteConfigStorageManager* _storage = nullptr;
};

class PvpConfigProvider final {
public:
    using Inject = platform::di::Inject<const PvpConfig&, const PvpRemoteConfig&>;
    PvpConfigProvider(const PvpConfig& config, const PvpRemoteConfig& remote)
        : _config(config), _remote(remote) {}

    [[nodiscard]] const PvpConfig& Config() const { return _config; }
    // The asset's level with IgnoreRemoteConfig, else the remote one with the asset's as default.
    [[nodiscard]] int GetActivateFromLevel() const;

private:
    const PvpConfig& _config;
    const PvpRemoteConfig& _remote;
};

}  // namespace brevok::Pvp
