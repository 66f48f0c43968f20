// Whether the region bar is on and from which level: the local config alone when it ignores remote
// values, else the remote values with the local ones as fallbacks.
#pragma once

#include "platform/di/Inject.h"

namespace brevok::RegionProgress {

class RegionProgressConfig;
class RegionProgressRemoteConfig;

class RegionProgressConfigProvider final {
public:
    using Inject = platform::di::Inject<RegionProgressRemoteConfig&, RegionProgressConfig&>;
    RegionProgressConfigProvider(RegionProgressRemoteConfig& remoteConfig, RegionProgressConfig& config)
        : _remoteConfig(remoteConfig), _config(config) {}
    RegionProgressConfigProvider(const RegionProgressConfigProvider&) = delete;
    RegionProgressConfigProvider& operator=(const RegionProgressConfigProvider&) = delete;

    [[nodiscard]] bool IsRegionProgressEnabled() const;
    [[nodiscard]] int GetAvailableFromLevel() const;

private:
    RegionProgressRemoteConfig& _remoteConfig;
    RegionProgressConfig& _config;
};

}  // namespace brevok::RegionProgress
