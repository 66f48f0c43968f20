/*
 * Combines the configured switch and activation level with the player's absolute level, and
 * republishes the result whenever the level changes.
 */
#include "daily/lucky_wheel/config/LuckyWheelAvailableStateProvider.h"

#include "battle/progress/GameplayDataController.h"

namespace brevok::App::LuckyWheel {

LuckyWheelAvailableStateProvider::LuckyWheelAvailableStateProvider(
    Gameplays::GameplayDataController& gameplayData, const LuckyWheelConfigWrapper& config)
    : _gameplayData(gameplayData), _config(config) {}

// The first update also raises the event, so listeners already subscribed get the starting state
// without a level change.
void LuckyWheelAvailableStateProvider::Initialize() {
    _levelChanged = _gameplayData.LevelNumChanged.Subscribe([this](int) { UpdateLuckyWheelAvailability(); });
    UpdateLuckyWheelAvailability();
}

void LuckyWheelAvailableStateProvider::Dispose() {
    _gameplayData.LevelNumChanged.Unsubscribe(_levelChanged);
    _levelChanged = 0;
}

bool LuckyWheelAvailableStateProvider::IsAvailable() const {
    return _config.IsEnabled() && CanShowByLevel();
}

// The bound is inclusive: with activation level 4, level 3 fails while 4 and 5 pass.
bool LuckyWheelAvailableStateProvider::CanShowByLevel() const {
    return _gameplayData.AbsoluteLevelNum() >= _config.ActivateFromLevel();
}

bool LuckyWheelAvailableStateProvider::ShouldShowOnCurrentLevel() const {
    return _config.ActivateFromLevel() == _gameplayData.AbsoluteLevelNum();
}

int LuckyWheelAvailableStateProvider::ActivateFromLevel() const {
    return _config.ActivateFromLevel();
}

void LuckyWheelAvailableStateProvider::UpdateLuckyWheelAvailability() {
    // Cached before the event is raised, so a listener that reads IsAvailableState sees the new
    // value.
    _isAvailableState = IsAvailable();
    AvailableStateChanged.Invoke(_isAvailableState);
}

}  // namespace brevok::App::LuckyWheel
