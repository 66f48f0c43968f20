// The region bar's local switch: whether it is on, from which campaign level, and whether the remote
// values are ignored in favour of these. Read from its asset with Load; every field has a default.
#pragma once

#include <string_view>

#include <nlohmann/json_fwd.hpp>

namespace brevok::RegionProgress {

class RegionProgressConfig {
public:
    RegionProgressConfig() = default;
    RegionProgressConfig(bool ignoreRemoteConfig, bool isEnabled, int availableFromLevel)
        : _ignoreRemoteConfig(ignoreRemoteConfig), _isEnabled(isEnabled), _availableFromLevel(availableFromLevel) {}

    // Reads "ignoreRemoteConfig", "isEnabled" and "availableFromLevel"; source names the asset in
    // warnings about wrong types and unknown keys.
    [[nodiscard]] static RegionProgressConfig Load(const nlohmann::json& record, std::string_view source);

    [[nodiscard]] bool IgnoreRemoteConfig() const { return _ignoreRemoteConfig; }
    [[nodiscard]] bool IsEnabled() const { return _isEnabled; }
    [[nodiscard]] int AvailableFromLevel() const { return _availableFromLevel; }

private:
    bool _ignoreRemoteConfig = false;
    bool _isEnabled = false;
    int _availableFromLevel = 1;
};

}  // namespace brevok::RegionProgress
