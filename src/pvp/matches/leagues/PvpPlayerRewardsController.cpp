/*
 * Grants the first-place booster and moves the stored league counter on. The data class reads and
 * writes the counter, and the controller checks it, adds the booster, commits both and only then
 * reports to analytics.
 */
#include "pvp/matches/leagues/PvpPlayerRewardsController.h"

#include "platform/store/ISettingsStore.h"
#include "pvp/matches/leaderboard/PvpLeaderboardActionAnalyticsHandler.h"
#include "services/analytics/events/BoostersAnalytics.h"
#include "skins/boosters/BoosterConfig.h"
#include "skins/boosters/BoosterConfigurator.h"
#include "skins/boosters/BoosterInventoryService.h"

namespace brevok::Pvp {

int PvpPlayerRewardsData::NextRewardedLeague() const {
    return _store.GetInt(Key, 0);
}

void PvpPlayerRewardsData::IncNextRewardedLeague(int delta, bool save) {
    _store.SetInt(Key, NextRewardedLeague() + delta);
    if (save) {
        _store.Save();
    }
}

bool PvpPlayerRewardsController::TryApplyReward(int league, int place, std::string_view placement) {
    // With the counter at 2, league 1 is refused, while league 2 passes once and moves the counter
    // to 3.
    if (place != 0 || league < _data.NextRewardedLeague()) {
        return false;
    }
    // The step is not saved by itself here, so both ways out below have to call Save.
    _data.IncNextRewardedLeague(1, false);
    const Boosters::BoosterConfig* booster = nullptr;
    if (!_boosters.TryGetBoosterConfigByPlacement(Boosters::EBoosterPlacement::PVP_LEAGUE_COLLECT, booster)) {
        _store.Save();
        return false;
    }
    _inventory.Add(booster->Id(), 1);
    _store.Save();
    _analytics.CollectAnalytics(booster->Id(), 0, app::ECostType::FREE, placement);
    _leaderboardAnalytics.TrackTakeReward(league);
    return true;
}

}  // namespace brevok::Pvp
