/*
 * Asks the remote storage anew on every call and keeps no copy of the level.
 */
#include "services/rate_us/RateUsVisibilityConfig.h"

#include "app/remote_configs/RemoteConfigsExtensions.h"

namespace Dravik::Ratings {

int RateUsVisibilityRemoteConfig::ShowOnLevel() const {
    return Quenby::RemoteConfigs::RemoteConfigsExtensions::GetInt(_storage, ShowOnLevelKey, 0);
}

}  // namespace Dravik::Ratings
