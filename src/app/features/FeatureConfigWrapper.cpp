/*
 * Chooses between local and remote gate values on each call and derives availability from the
 * chosen pair, so a changed value shows at the next question.
 */
#include "app/features/FeatureConfigWrapper.h"

#include "app/features/FeatureRemoteConfig.h"
#include "app/features/FeatureRemoteConfigData.h"

namespace Quenby::RemoteConfigs {

bool FeatureConfigWrapper::IsEnabled() const {
    return _local.IgnoreRemoteConfig ? _local.IsEnabled : _remote.IsEnabled(_local.IsEnabled);
}

int FeatureConfigWrapper::ActivateFromLevel() const {
    return _local.IgnoreRemoteConfig ? _local.ActivateFromLevel
                                     : _remote.ActivateFromLevel(_local.ActivateFromLevel);
}

bool FeatureConfigWrapper::IsAvailable(int absoluteLevelNum) const {
    return IsEnabled() && absoluteLevelNum >= ActivateFromLevel();
}

// With an opening level of 5, level 5 is both available and opening, while level 6 is only
// available; a player who starts beyond 5 gets no opening level.
bool FeatureConfigWrapper::IsOpeningLevel(int absoluteLevelNum) const {
    return IsEnabled() && absoluteLevelNum == ActivateFromLevel();
}

}  // namespace Quenby::RemoteConfigs
