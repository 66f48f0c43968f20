// The feature's remote switch "core_upgrades_enabled" in the "meta" storage, read anew at every call
// (the default alone when the storage is not bound).
#pragma once

#include <string_view>

#include "platform/di/Inject.h"

namespace Quenby::RemoteConfigs {
class RemoteConfigStorageManager;
}

namespace brevok::CoreUpgrades {

class CoreUpgradesRemoteConfig final {
public:
    static constexpr std::string_view StorageId = "meta";
    static constexpr std::string_view IsEnabledKey = "core_upgrades_enabled";

    using Inject =
        platform::di::Inject<platform::di::Id<"meta", Quenby::RemoteConfigs::RemoteConfigStorageManager*>>;
    explicit CoreUpgradesRemoteConfig(Quenby::RemoteConfigs::RemoteConfigStorageManager* storage)
        : _storage(storage) {}
    CoreUpgradesRemoteConfig(const CoreUpgradesRemoteConfig&) = delete;
    CoreUpgradesRemoteConfig& operator=(const CoreUpgradesRemoteConfig&) = delete;

    // The key's bool, or defaultValue when it (or the storage) is absent.
    [[nodiscard]] bool GetIsEnabled(bool defaultValue) const;

private:
    Quenby::RemoteConfigs::RemoteConfigStorageManager* _storage = nullptr;
};

}  // namespace brevok::CoreUpgrades
