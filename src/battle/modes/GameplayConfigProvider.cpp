/*
 * Each getter picks its source on every call: the remote object when the pointer is set, otherwise
 * the shipped record. The remote object already falls back to shipped values itself, so no merging
 * is needed here.
 */
#include "battle/modes/GameplayConfigProvider.h"

#include "battle/modes/GameplayConfig.h"
#include "battle/modes/GameplayRemoteConfig.h"

namespace brevok::Gameplays {

bool GameplayConfigProvider::IsVisualStackingEnabled() const {
    return _remoteConfig ? _remoteConfig->IsVisualStackingEnabled()
                         : _config.RemoteConfigData.IsVisualStackingEnabled;
}

bool GameplayConfigProvider::IsFixWavesSourceAndTargetEnabled() const {
    return _remoteConfig ? _remoteConfig->IsFixWavesSourceAndTargetEnabled()
                         : _config.RemoteConfigData.IsFixWavesSourceAndTargetEnabled;
}

}  // namespace brevok::Gameplays
