/*
 * Combines the last reported generation check with the config gate into one availability flag.
 * Level changes and SyncStateAfterGenerationCheck both lead to Refresh, which raises the event
 * when the result flips.
 */
#include "daily/operations/config/DailyOperationsAvailableStateProvider.h"

#include "battle/progress/GameplayDataController.h"
#include "daily/operations/config/DailyOperationsConfigProvider.h"

namespace brevok::App::DailyOperations::Configs {

void DailyOperationsAvailableStateProvider::Initialize() {
    _gameplayDataController.LevelNumChanged.Unsubscribe(_levelNumChanged);
    _levelNumChanged = _gameplayDataController.LevelNumChanged.Subscribe([this](int) { Refresh(); });
    // With this flag down Refresh can only yield false, so initializing again while available
    // announces false.
    _hasRuntimeDataPrepared = false;
    Refresh();
}

void DailyOperationsAvailableStateProvider::Dispose() {
    _gameplayDataController.LevelNumChanged.Unsubscribe(_levelNumChanged);
    _levelNumChanged = 0;
}

int DailyOperationsAvailableStateProvider::AvailableFromLevel() const {
    return _configProvider.AvailableFromLevel();
}

void DailyOperationsAvailableStateProvider::SyncStateAfterGenerationCheck(bool hasRuntimeDataPrepared) {
    _hasRuntimeDataPrepared = hasRuntimeDataPrepared;
    Refresh();
}

void DailyOperationsAvailableStateProvider::Refresh() {
    // A gate that changes for a reason other than the level, such as a remote switch, is noticed
    // at the next Refresh.
    const bool state = _hasRuntimeDataPrepared && _configProvider.CanUseOnCurrentLevel();
    if (state == _isAvailableState) {
        return;
    }
    _isAvailableState = state;
    AvailableStateChanged.Invoke(state);
}

}  // namespace brevok::App::DailyOperations::Configs
