/*
 * Compares the current level with the configured unlock level and publishes the result through a
 * kept flag and an event. Level changes trigger it but config changes do not, so the kept flag can
 * lag behind a direct IsAvailable call.
 */
#include "daily/idle_earning/IdleEarningAvailableStateProvider.h"

#include "battle/progress/ILevelProvider.h"

namespace brevok::IdleEarning {

void IdleEarningAvailableStateProvider::Initialize() {
    _levelChanged = _level.LevelNumChanged.Subscribe([this](int) { Evaluate(); });
    Evaluate();
}

void IdleEarningAvailableStateProvider::Dispose() {
    _level.LevelNumChanged.Unsubscribe(_levelChanged);
    _levelChanged = 0;
}

bool IdleEarningAvailableStateProvider::IsAvailable() const {
    return _config.IsEnabled() && CanShowByLevel();
}

bool IdleEarningAvailableStateProvider::CanShowByLevel() const {
    return _level.AbsoluteLevelNum() >= _config.ActivateFromLevel();
}

// With unlock level 5, level 6 passes CanShowByLevel but not this; the enabled switch is not
// consulted.
bool IdleEarningAvailableStateProvider::ShouldShowOnCurrentLevel() const {
    return _config.ActivateFromLevel() == _level.AbsoluteLevelNum();
}

void IdleEarningAvailableStateProvider::Evaluate() {
    // Stored before the event, so a listener reading IsAvailableState sees the new value.
    _isAvailableState = IsAvailable();
    AvailableStateChanged.Invoke(_isAvailableState);
}

}  // namespace brevok::IdleEarning
