/*
 * Sells the next level for "Hard": it checks season, level cap and balance, raises the points,
 * takes the payment, then saves and announces. Where it returns false, the points are as they were
 * before.
 */
#include "quests/battle_pass/premium/BattlePassLevelPurchaseService.h"

#include "economy/currencies/Currency.h"
#include "economy/currencies/CurrencyManager.h"
#include "quests/battle_pass/progress/BattlePassPointsService.h"
#include "quests/battle_pass/progress/BattlePassProgressProvider.h"
#include "quests/battle_pass/progress/BattlePassStateService.h"
#include "quests/battle_pass/season/BattlePassCurrentSeasonProvider.h"

namespace brevok::BattlePass {

bool BattlePassLevelPurchaseService::TryBuyNextLevel() {
    if (!_currentSeason.HasSeason()) {
        return false;
    }
    const int reached = _progress.GetReachedLevel();
    const int next = reached + 1;
    if (next > _progress.GetMaxLevel()) {
        return false;
    }
    // The gap between the two levels is added, so progress within the level is kept. With
    // thresholds of 100 and 250, a player at 130 moves to 280.
    const int points =
        _currentSeason.GetLevel(next).RequiredPoints() - _currentSeason.GetLevel(reached).RequiredPoints();
    const int cost = _currentSeason.GetLevel(next).HardCost();
    Quenby::Currencies::Currency* hard = _currencies.GetCurrency(HardCurrencyId);
    if (hard == nullptr || !hard->IsEnough(cost)) {
        return false;
    }
    // The points are written before the spend, so whichever save comes first commits both: a kill
    // keeps the "Hard" and the level together or neither.
    _state.WritePoints(_state.Points() + points);
    if (!hard->Spend(cost, false)) {
        // Takes back exactly the amount added above when the payment is refused.
        _state.WritePoints(_state.Points() - points);
        return false;
    }
    _state.Save();
    _points.AnnouncePointsAdded(reached, next);
    LevelPurchased.Invoke(next, cost);
    return true;
}

}  // namespace brevok::BattlePass
