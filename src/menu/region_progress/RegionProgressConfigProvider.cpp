/*
 * Both getters branch on the same local flag, so switch and threshold come from one side: with the
 * flag set the remote config is not asked, otherwise it receives the local value as its argument.
 */
#include "menu/region_progress/RegionProgressConfigProvider.h"

#include "menu/region_progress/RegionProgressConfig.h"
#include "menu/region_progress/RegionProgressRemoteConfig.h"

namespace brevok::RegionProgress {

bool RegionProgressConfigProvider::IsRegionProgressEnabled() const {
    if (_config.IgnoreRemoteConfig()) {
        return _config.IsEnabled();
    }
    return _remoteConfig.GetIsEnabled(_config.IsEnabled());
}

int RegionProgressConfigProvider::GetAvailableFromLevel() const {
    if (_config.IgnoreRemoteConfig()) {
        return _config.AvailableFromLevel();
    }
    return _remoteConfig.GetAvailableFromLevel(_config.AvailableFromLevel());
}

}  // namespace brevok::RegionProgress
