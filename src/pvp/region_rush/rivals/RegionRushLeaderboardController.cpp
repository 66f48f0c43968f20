/*
 * Counts how far the win streak has moved since the leaderboard was last shown. The constructor
 * reads the streak and stage id noted at that showing back from the settings store, and
 * MarkLeaderboardAsShown updates fields and store together.
 */
#include "pvp/region_rush/rivals/RegionRushLeaderboardController.h"

#include "platform/store/ISettingsStore.h"
#include "pvp/region_rush/model/RegionRushUniqueIdSystem.h"
#include "pvp/region_rush/stages/RegionRushPlayerWinStreakSystem.h"

namespace brevok::RegionRush {

RegionRushLeaderboardController::RegionRushLeaderboardController(
    platform::ISettingsStore& store, const RegionRushUniqueIdSystem& ids,
    const RegionRushPlayerWinStreakSystem& winStreak)
    : _store(store), _ids(ids), _winStreak(winStreak) {
    _lastOpenedLevel = _store.GetInt(LevelKey, 0);
    // INT_MIN stands for no showing yet, so an ordinary stage id differs from it and the first
    // count starts from 0.
    _lastOpenedStage = _store.GetInt(StageKey, INT_MIN);
}

// With 3 noted and a streak of 5 in the same stage the result is 2; in another stage it is 5. The
// noted stage id changes only in MarkLeaderboardAsShown, so until then each call takes the reset
// branch again.
int RegionRushLeaderboardController::GetUntrackedLevelsAmount() {
    if (_ids.UniqueStageId() != _lastOpenedStage) {
        _lastOpenedLevel = 0;
        _store.SetInt(LevelKey, 0);
    }
    return _winStreak.WinStreakCount() - _lastOpenedLevel;
}

void RegionRushLeaderboardController::MarkLeaderboardAsShown() {
    _lastOpenedLevel = _winStreak.WinStreakCount();
    _lastOpenedStage = _ids.UniqueStageId();
    _store.SetInt(LevelKey, _lastOpenedLevel);
    _store.SetInt(StageKey, _lastOpenedStage);
}

}  // namespace brevok::RegionRush
