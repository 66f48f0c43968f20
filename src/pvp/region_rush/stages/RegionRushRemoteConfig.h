// The remote switch and start level of the race, storage "events": "event_region_rush_enabled" and
// "event_region_rush_available_from_level", read anew at every call. The wrapper gives the config's
// own values when it ignores remote configuration, else the remote ones with the config's as
// defaults.
#pragma once

#include <string_view>

#include "platform/di/Inject.h"

namespace Quenby::RemoteConfigs {
class RemoteConfigStorageManager;
class RemoteConfigStorageManagers;
}  // namespace Quenby::RemoteConfigs

namespace brevok::RegionRush {

class RegionRushConfig;

class RegionRushRemoteConfig final {
public:
    static constexpr std::string_view StorageId = "events";
    static constexpr std::string_view EnabledKey = "event_region_rush_enabled";
    static constexpr std::string_view AvailableFromLevelKey = "event_region_rush_available_from_level";

    using Inject = platform::di::Inject<Quenby::RemoteConfigs::RemoteConfigStorageManagers*>;
    explicit RegionRushRemoteConfig(Quenby::RemoteConfigs::RemoteConfigStorageManagers* storages);

    [[nodiscard]] bool IsEnabled(bool defaultValue) const;
    [[nodiscard]] int ActivateFromLevel(int defaultValue) const;

private:
    Quenby::RemoteConfigs::RemoteConfigStorageManager* _storage = nullptr;
};

class RegionRushRemoteConfigWrapper final {
public:
    using Inject = platform::di::Inject<const RegionRushConfig&, const RegionRushRemoteConfig&>;
    RegionRushRemoteConfigWrapper(const RegionRushConfig& config, const RegionRushRemoteConfig& remote)
        : _config(config), _remote(remote) {}

    [[nodiscard]] bool IsEnabled() const;
    [[nodiscard]] int ActivateFromLevel() const;

private:
    const RegionRushConfig& _config;
    const RegionRushRemoteConfig& _remote;
};

}  // namespace brevok::RegionRush
