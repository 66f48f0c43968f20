/*
 * Reads a feature's two gate values from the storage by key, handing the caller's default along as
 * the fallback. The manager is kept by reference, the keys as own strings.
 */
#include "app/features/FeatureRemoteConfig.h"

#include <utility>

#include "app/remote_configs/RemoteConfigsExtensions.h"

namespace Quenby::RemoteConfigs {

FeatureRemoteConfig::FeatureRemoteConfig(const RemoteConfigStorageManager& storage, std::string enabledKey,
                                         std::string levelKey)
    : _storage(storage), _enabledKey(std::move(enabledKey)), _levelKey(std::move(levelKey)) {}

bool FeatureRemoteConfig::IsEnabled(bool defaultValue) const {
    // An empty key means the feature has no such remote value, so the storage isn't asked.
    return _enabledKey.empty() ? defaultValue
                               : RemoteConfigsExtensions::GetBool(_storage, _enabledKey, defaultValue);
}

int FeatureRemoteConfig::ActivateFromLevel(int defaultValue) const {
    return _levelKey.empty() ? defaultValue
                             : RemoteConfigsExtensions::GetInt(_storage, _levelKey, defaultValue);
}

}  // namespace Quenby::RemoteConfigs
