// Buys the level after the reached one for "Hard": the whole span of that level is added (progress
// inside the reached level stays), the bought level is announced as Buy and any further one as Earn.
// The "Hard" spent and the points are committed together. Main thread.
#pragma once

#include "platform/core/Event.h"
#include "platform/di/Inject.h"

namespace Quenby::Currencies {
class CurrencyManager;
}

namespace brevok::BattlePass {

class BattlePassPointsService;
class BattlePassProgressProvider;
class BattlePassStateService;
class BattlePassCurrentSeasonProvider;

class BattlePassLevelPurchaseService {
public:
    static constexpr const char* HardCurrencyId = "Hard";
    using LevelPurchasedDelegate = platform::Event<int, int>;

    using Inject = platform::di::Inject<BattlePassPointsService&, const BattlePassProgressProvider&,
                                        BattlePassStateService&, const BattlePassCurrentSeasonProvider&,
                                        Quenby::Currencies::CurrencyManager&>;
    BattlePassLevelPurchaseService(BattlePassPointsService& points,
                                   const BattlePassProgressProvider& progress, BattlePassStateService& state,
                                   const BattlePassCurrentSeasonProvider& currentSeason,
                                   Quenby::Currencies::CurrencyManager& currencies)
        : _points(points),
          _progress(progress),
          _state(state),
          _currentSeason(currentSeason),
          _currencies(currencies) {}
    BattlePassLevelPurchaseService(const BattlePassLevelPurchaseService&) = delete;
    BattlePassLevelPurchaseService& operator=(const BattlePassLevelPurchaseService&) = delete;

    // False, nothing changed, without a season, at the last level or short of "Hard".
    bool TryBuyNextLevel();

    // (level, hard cost) after a purchase.
    LevelPurchasedDelegate LevelPurchased;

private:
    BattlePassPointsService& _points;
    const BattlePassProgressProvider& _progress;
    BattlePassStateService& _state;
    const BattlePassCurrentSeasonProvider& _currentSeason;
    Quenby::Currencies::CurrencyManager& _currencies;
};

}  // namespace brevok::BattlePass
