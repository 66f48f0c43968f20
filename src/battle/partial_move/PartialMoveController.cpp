/*
 * Combines the remote gate with the stored choice. The choice survives while the gate is closed,
 * and only ShouldApplyPartialMove needs both.
 */
#include "battle/partial_move/PartialMoveController.h"

#include "battle/partial_move/PartialMoveConfigProvider.h"
#include "battle/partial_move/PartialMoveStorage.h"
#include "battle/progress/ILevelProvider.h"

namespace brevok::Gameplays {

PartialMoveController::PartialMoveController(PartialMoveConfigProvider& configProvider,
                                             ILevelProvider& gameplayDataController,
                                             PartialMoveStorage& storage)
    : _configProvider(configProvider), _gameplayDataController(gameplayDataController), _storage(storage) {}

bool PartialMoveController::CanShowToggle() const {
    // With a show-from level of 5, level 5 still hides the toggle and level 6 offers it.
    return _configProvider.IsEnabled() &&
           _gameplayDataController.AbsoluteLevelNum() > _configProvider.ShowFromLevel();
}

bool PartialMoveController::ShouldApplyPartialMove() const {
    return CanShowToggle() && IsChosen();
}

bool PartialMoveController::IsChosen() const {
    return _storage.IsEnabled();
}

void PartialMoveController::Toggle() {
    SetEnabled(!_storage.IsEnabled());
}

void PartialMoveController::SetEnabled(bool isEnabled) {
    // Storage saves on every call, so this check avoids a needless write as well as an event for
    // no change.
    if (isEnabled == _storage.IsEnabled()) {
        return;
    }
    // Stored before the event, so a listener that calls IsChosen already reads the new value.
    _storage.SetEnabled(isEnabled);
    Changed.Invoke(isEnabled);
}

}  // namespace brevok::Gameplays
