// The one-off booster for first place in a league: "pvp_next_rewarded_league" is the lowest league
// whose reward was not taken. Each call that passes the checks takes one step, even when no booster
// is placed for the reward, and grants at most one booster, whatever the league: a player first in
// league 3 with the counter at 0 takes a booster on each of four calls. The step and the booster are
// committed in one save, so a kill cannot keep the one without the other.
#pragma once

#include <string_view>

#include "platform/di/Inject.h"

namespace platform {
class ISettingsStore;
}
namespace brevok::Boosters {
class BoosterConfigurator;
class BoosterInventoryService;
}  // namespace brevok::Boosters
namespace Dravik::Analytics {
class BoostersAnalytics;
}
namespace brevok::Pvp::Analytics {
class PvpLeaderboardActionAnalyticsHandler;
}

namespace brevok::Pvp {

class PvpPlayerRewardsData final {
public:
    static constexpr const char* Key = "pvp_next_rewarded_league";
    using Inject = platform::di::Inject<platform::ISettingsStore&>;
    explicit PvpPlayerRewardsData(platform::ISettingsStore& store) : _store(store) {}
    PvpPlayerRewardsData(const PvpPlayerRewardsData&) = delete;
    PvpPlayerRewardsData& operator=(const PvpPlayerRewardsData&) = delete;

    [[nodiscard]] int NextRewardedLeague() const;
    // Adds delta; saves when asked (otherwise the caller's save commits it).
    void IncNextRewardedLeague(int delta, bool save = true);

private:
    platform::ISettingsStore& _store;
};

class PvpPlayerRewardsController final {
public:
    using Inject = platform::di::Inject<PvpPlayerRewardsData&, Boosters::BoosterConfigurator&,
                                        Boosters::BoosterInventoryService&, Dravik::Analytics::BoostersAnalytics&,
                                        Analytics::PvpLeaderboardActionAnalyticsHandler&, platform::ISettingsStore&>;
    PvpPlayerRewardsController(PvpPlayerRewardsData& data, Boosters::BoosterConfigurator& boosters,
                               Boosters::BoosterInventoryService& inventory,
                               Dravik::Analytics::BoostersAnalytics& analytics,
                               Analytics::PvpLeaderboardActionAnalyticsHandler& leaderboardAnalytics,
                               platform::ISettingsStore& store)
        : _data(data),
          _boosters(boosters),
          _inventory(inventory),
          _analytics(analytics),
          _leaderboardAnalytics(leaderboardAnalytics),
          _store(store) {}
    PvpPlayerRewardsController(const PvpPlayerRewardsController&) = delete;
    PvpPlayerRewardsController& operator=(const PvpPlayerRewardsController&) = delete;

    // True when one PVP_LEAGUE_COLLECT booster was granted for first place (place 0) in a league at
    // or above the next rewarded one; the grant is reported as a collected booster and a taken
    // leaderboard reward.
    bool TryApplyReward(int league, int place, std::string_view placement);

private:
    PvpPlayerRewardsData& _data;
    Boosters::BoosterConfigurator& _boosters;
    Boosters::BoosterInventoryService& _inventory;
    Dravik::Analytics::BoostersAnalytics& _analytics;
    Analytics::PvpLeaderboardActionAnalyticsHandler& _leaderboardAnalytics;
    platform::ISettingsStore& _store;
};

}  // namespace brevok::Pvp
