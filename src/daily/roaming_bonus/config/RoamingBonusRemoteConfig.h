// The drone's remote switch, storage "events": "event_roaming_bonus_enabled", read anew at every
// call. The wrapper gives the config's own switch when it ignores remote configuration, else the
// remote value with the default false: the drone comes only where the remote values turn it on.
#pragma once

#include <string_view>

#include "platform/di/Inject.h"

namespace Quenby::RemoteConfigs {
class RemoteConfigStorageManager;
class RemoteConfigStorageManagers;
}  // namespace Quenby::RemoteConfigs

namespace brevok::RoamingBonus {

struct RoamingBonusRemoteConfigData;

class RoamingBonusRemoteConfig {
public:
    static constexpr std::string_view StorageId = "events";
    static constexpr std::string_view EnabledKey = "event_roaming_bonus_enabled";

    using Inject = platform::di::Inject<Quenby::RemoteConfigs::RemoteConfigStorageManagers*>;
    explicit RoamingBonusRemoteConfig(Quenby::RemoteConfigs::RemoteConfigStorageManagers* storages);

    [[nodiscard]] bool IsEnabled(bool defaultValue) const;

private:
    Quenby::RemoteConfigs::RemoteConfigStorageManager* _storage = nullptr;
};

class RoamingBonusRemoteConfigsWrapper {
public:
    using Inject = platform::di::Inject<const RoamingBonusRemoteConfigData&, const RoamingBonusRemoteConfig&>;
    RoamingBonusRemoteConfigsWrapper(const RoamingBonusRemoteConfigData& data,
                                     const RoamingBonusRemoteConfig& remote)
        : _data(data), _remote(remote) {}

    [[nodiscard]] bool IsEnabled() const;

private:
    const RoamingBonusRemoteConfigData& _data;
    const RoamingBonusRemoteConfig& _remote;
};

}  // namespace brevok::RoamingBonus
