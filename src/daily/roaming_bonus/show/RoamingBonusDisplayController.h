// Runs one show: dates its start and counts it for the day, plays the drone, grants and shows the
// group when it was collected, reports "disappear" and dates the end. The lifecycle's cancellation
// ends a flight as untapped but never cuts the show short: the popups wait for the player and the
// end is still dated.
#pragma once

#include "daily/roaming_bonus/state/RoamingBonusDefinition.h"
#include "platform/async/CancellationToken.h"
#include "platform/async/Task.h"
#include "platform/di/Inject.h"

namespace brevok::RoamingBonus {

class RoamingBonusAnalytics;
class RoamingBonusDailyShowTracker;
class RoamingBonusPresenter;
class RoamingBonusRewardsController;
class RoamingBonusTimeService;

class RoamingBonusDisplayController {
public:
    static constexpr std::string_view ResourceType = "rmo";
    static constexpr std::string_view ResourceIdPrefix = "rmo/";
    static constexpr std::string_view Placement = "rmo_screen";

    using Inject =
        platform::di::Inject<RoamingBonusTimeService&, RoamingBonusDailyShowTracker&, RoamingBonusPresenter&,
                             RoamingBonusRewardsController&, RoamingBonusAnalytics&>;
    RoamingBonusDisplayController(RoamingBonusTimeService& time, RoamingBonusDailyShowTracker& tracker,
                                  RoamingBonusPresenter& presenter, RoamingBonusRewardsController& rewards,
                                  RoamingBonusAnalytics& analytics)
        : _time(time), _tracker(tracker), _presenter(presenter), _rewards(rewards), _analytics(analytics) {}
    RoamingBonusDisplayController(const RoamingBonusDisplayController&) = delete;
    RoamingBonusDisplayController& operator=(const RoamingBonusDisplayController&) = delete;

    platform::Task<void> ShowEvent(RoamingBonusDefinition definition, platform::CancellationToken token);

private:
    RoamingBonusTimeService& _time;
    RoamingBonusDailyShowTracker& _tracker;
    RoamingBonusPresenter& _presenter;
    RoamingBonusRewardsController& _rewards;
    RoamingBonusAnalytics& _analytics;
};

}  // namespace brevok::RoamingBonus
