// The one-off booster for first place in a league: "pvp_next_rewarded_league" is the lowest league
// whose reward was not taken. Each grant takes one step (stored before the booster lookup, so a
// missing booster still takes it).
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

namespace brevok::Pvp {

class PvpPlayerRewardsData final {
public:
    static constexpr const char* Key = "pvp_next_rewarded_league";
    using Inject = platform::di::Inject<platform::ISettingsStore&>;
    explicit PvpPlayerRewardsData(platform::ISettingsStore& store) : _store(store) {}
    PvpPlayerRewardsData(const PvpPlayerRewardsData&) = delete;
    PvpPlayerRewardsData& operator=(const PvpPlayerRewardsData&) = delete;

    [[nodiscard]] int NextRewardedLeague() const;
    // Adds delta and saves.
    void IncNextRewardedLeague(int delta);

private:
    platform::ISettingsStore& _store;
};

class PvpPlayerRewardsController final {
public:
    using Inject =
        platform::di::Inject<PvpPlayerRewardsData&, Boosters::BoosterConfigurator&,
                             Boosters::BoosterInventoryService&, Dravik::Analytics::BoostersAnalytics&>;
    PvpPlayerRewardsController(PvpPlayerRewardsData& data, Boosters::BoosterConfigurator& boosters,
                               Boosters::BoosterInventoryService& inventory,
                               Dravik::Analytics::BoostersAnalytics& analytics)
        : _data(data), _boosters(boosters), _inventory(inventory), _analytics(analytics) {}
    PvpPlayerRewardsController(const PvpPlayerRewardsController&) = delete;
    PvpPlayerRewardsController& operator=(const PvpPlayerRewardsController&) = delete;

    // True when one PVP_LEAGUE_COLLECT booster was granted for first place (place 0) in league.
    bool TryApplyReward(int league, int place, std::string_view placement);

private:
    PvpPlayerRewardsData& _data;
    Boosters::BoosterConfigurator& _boosters;
    Boosters::BoosterInventoryService& _inventory;
    Dravik::Analytics::BoostersAnalytics& _analytics;
};

}  // namespace brevok::Pvp
