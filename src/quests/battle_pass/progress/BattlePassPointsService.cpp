/*
 * Changes the season's points through the state service and derives level announcements by
 * comparing the reached level before and after.
 */
#include "quests/battle_pass/progress/BattlePassPointsService.h"

#include "quests/battle_pass/progress/BattlePassProgressProvider.h"
#include "quests/battle_pass/progress/BattlePassStateService.h"

namespace brevok::BattlePass {

void BattlePassPointsService::AddPoints(int amount, int purchasedLevel) {
    // Must be read before SetPoints, because the provider computes it from the saved points.
    const int before = _progress.GetReachedLevel();
    _state.SetPoints(_state.Points() + amount);
    AnnouncePointsAdded(before, purchasedLevel);
}

void BattlePassPointsService::AnnouncePointsAdded(int levelBefore, int purchasedLevel) {
    const int after = _progress.GetReachedLevel();
    // From level 2 to 5 with purchasedLevel 3, level 3 is Buy, 4 and 5 Earn.
    for (int level = levelBefore + 1; level <= after; ++level) {
        LevelReached.Invoke(
            level, level == purchasedLevel ? EBattlePassLevelUpSource::Buy : EBattlePassLevelUpSource::Earn);
    }
    PointsChanged.Invoke();
}

void BattlePassPointsService::SetPoints(int points) {
    _state.SetPoints(points);
    PointsChanged.Invoke();
}

}  // namespace brevok::BattlePass
