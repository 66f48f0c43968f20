/*
 * Looks up the feature's switch in the remote storage, testing the injected pointer first because
 * it may be null.
 */
#include "core_upgrades/core/config/CoreUpgradesRemoteConfig.h"

#include "app/remote_configs/RemoteConfigsExtensions.h"

namespace brevok::CoreUpgrades {

bool CoreUpgradesRemoteConfig::GetIsEnabled(bool defaultValue) const {
    if (_storage == nullptr) {
        return defaultValue;
    }
    return Quenby::RemoteConfigs::RemoteConfigsExtensions::GetBool(*_storage, IsEnabledKey, defaultValue);
}

}  // namespace brevok::CoreUpgrades
