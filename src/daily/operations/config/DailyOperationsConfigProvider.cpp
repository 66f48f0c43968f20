/*
 * Turns two switches and a level threshold into one yes or no: IsEnabled picks which switch
 * counts, and CanUseOnCurrentLevel adds the level test.
 */
#include "daily/operations/config/DailyOperationsConfigProvider.h"

#include "battle/progress/GameplayDataController.h"
#include "daily/operations/config/DailyOperationsConfig.h"
#include "daily/operations/config/DailyOperationsRemoteConfig.h"

namespace brevok::App::DailyOperations::Configs {

bool DailyOperationsConfigProvider::IsEnabled() const {
    if (_config.IgnoreRemoteConfig()) {
        return _config.IsEnabled();
    }
    return _remoteConfig.IsEnabled(_config.IsEnabled());
}

int DailyOperationsConfigProvider::AvailableFromLevel() const {
    return _config.AvailableFromLevel();
}

bool DailyOperationsConfigProvider::CanUseOnCurrentLevel() const {
    // The bound is inclusive: with an opening level of 5, level 4 is refused and 5 passes. While
    // disabled, the level is not read.
    return IsEnabled() && _gameplayDataController.AbsoluteLevelNum() >= AvailableFromLevel();
}

bool DailyOperationsConfigProvider::IsModifiersDisabled() const {
    return _config.IsModifiersDisabled();
}

}  // namespace brevok::App::DailyOperations::Configs
