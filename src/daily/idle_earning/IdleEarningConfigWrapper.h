// The idle earning gate: the remote switch and unlock level of the "events" storage, and the
// choice between them and the asset's own values. Both are read anew at every call.
#pragma once

#include <string_view>

#include "daily/idle_earning/IdleEarningRewardsConfigs.h"
#include "platform/di/Inject.h"

namespace Quenby::RemoteConfigs {
class RemoteConfigStorageManager;
class RemoteConfigStorageManagers;
}  // namespace Quenby::RemoteConfigs

namespace brevok::IdleEarning {

class IdleEarningRemoteConfig final {
public:
    static constexpr std::string_view StorageId = "events";
    static constexpr std::string_view EnabledKey = "event_idle_reward_enabled";
    static constexpr std::string_view ActivateFromLevelKey = "event_idle_reward_available_from_level";

    using Inject = platform::di::Inject<Quenby::RemoteConfigs::RemoteConfigStorageManagers*>;
    explicit IdleEarningRemoteConfig(Quenby::RemoteConfigs::RemoteConfigStorageManagers* storages);

    // The remote value, or defaultValue when the storage or the key is missing.
    [[nodiscard]] bool IsEnabled(bool defaultValue) const;
    [[nodiscard]] int ActivateFromLevel(int defaultValue) const;

private:
    Quenby::RemoteConfigs::RemoteConfigStorageManager* _storage = nullptr;
};

class IdleEarningConfigWrapper final {
public:
    using Inject = platform::di::Inject<const IdleEarningRewardsConfigs&, const IdleEarningRemoteConfig&>;
    IdleEarningConfigWrapper(const IdleEarningRewardsConfigs& configs, const IdleEarningRemoteConfig& remote)
        : _configs(configs), _remote(remote) {}

    // The asset's values with IgnoreRemoteConfig, else the remote ones with the asset's as defaults.
    [[nodiscard]] bool IsEnabled() const;
    [[nodiscard]] int ActivateFromLevel() const;

private:
    const IdleEarningRewardsConfigs& _configs;
    const IdleEarningRemoteConfig& _remote;
};

}  // namespace brevok::IdleEarning
