// Adds season points and announces the levels they reach: one LevelReached per newly reached level,
// ascending (Buy for a bought level, Earn otherwise), then PointsChanged. Main thread.
#pragma once

#include "platform/core/Event.h"
#include "platform/di/Inject.h"
#include "quests/battle_pass/model/BattlePassEnums.h"

namespace brevok::BattlePass {

class BattlePassStateService;
class BattlePassProgressProvider;

class BattlePassPointsService {
public:
    using Inject = platform::di::Inject<BattlePassStateService&, const BattlePassProgressProvider&>;
    BattlePassPointsService(BattlePassStateService& state, const BattlePassProgressProvider& progress)
        : _state(state), _progress(progress) {}
    BattlePassPointsService(const BattlePassPointsService&) = delete;
    BattlePassPointsService& operator=(const BattlePassPointsService&) = delete;

    void AddPoints(int amount) { AddPoints(amount, 0); }
    // Adds and saves; level purchasedLevel (when reached now) is announced as Buy.
    void AddPoints(int amount, int purchasedLevel);
    void AddPointsForPurchasedLevel(int amount, int purchasedLevel) { AddPoints(amount, purchasedLevel); }
    // Announces what a points change already saved reached (see BattlePassLevelPurchaseService).
    void AnnouncePointsAdded(int levelBefore, int purchasedLevel);
    // Stores and saves; PointsChanged only.
    void SetPoints(int points);

    platform::Event<> PointsChanged;
    platform::Event<int, EBattlePassLevelUpSource> LevelReached;

private:
    BattlePassStateService& _state;
    const BattlePassProgressProvider& _progress;
};

}  // namespace brevok::BattlePass
