/*
 * Keeps availability latched: Initialize subscribes and then evaluates at once, because the
 * subscription alone covers only later level changes.
 */
#include "pvp/matches/flow/PvpStateProvider.h"

#include "battle/progress/ILevelProvider.h"
#include "pvp/matches/config/PvpConfig.h"

namespace brevok::Pvp {

void PvpStateProvider::Initialize() {
    _levelChanged = _levels.LevelNumChanged.Subscribe([this](int) { CheckAvailableState(false); });
    CheckAvailableState(false);
}

void PvpStateProvider::Dispose() {
    _levels.LevelNumChanged.Unsubscribe(_levelChanged);
    _levelChanged = 0;
}

// The argument only lifts the latch; the flag replaces the level test. With a threshold of 10 and
// no flag, level 10 already opens PvP.
void PvpStateProvider::CheckAvailableState(bool force) {
    if (!force && _isAvailable) {
        return;
    }
    const bool available = _isForceAvailable || _levels.AbsoluteLevelNum() >= _config.GetActivateFromLevel();
    if (available == _isAvailable) {
        return;
    }
    _isAvailable = available;
    AvailableChanged.Invoke(available);
}

}  // namespace brevok::Pvp
