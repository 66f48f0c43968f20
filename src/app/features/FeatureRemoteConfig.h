// A feature's remote gate keys in one storage: "<area>_<feature>_enabled" and a "..._from_level" key.
// Reads through the storage's current values at every call, with the caller's fallback. A feature with
// only one of the two keys leaves the other empty; reading it then gives the fallback. The storage
// manager is owned by the container and outlives the reader.
#pragma once

#include <string>

namespace Quenby::RemoteConfigs {

class RemoteConfigStorageManager;

class FeatureRemoteConfig {
public:
    FeatureRemoteConfig(const RemoteConfigStorageManager& storage, std::string enabledKey,
                        std::string levelKey);

    [[nodiscard]] bool IsEnabled(bool defaultValue) const;
    [[nodiscard]] int ActivateFromLevel(int defaultValue) const;

    [[nodiscard]] const std::string& EnabledKey() const { return _enabledKey; }
    [[nodiscard]] const std::string& LevelKey() const { return _levelKey; }

private:
    const RemoteConfigStorageManager& _storage;
    std::string _enabledKey;
    std::string _levelKey;
};

}  // namespace Quenby::RemoteConfigs
