/*
 * Chains the steps of a show as one coroutine: the presenter's answer decides whether rewards are
 * granted, and both outcomes then meet in the same closing steps.
 */
#include "daily/roaming_bonus/show/RoamingBonusDisplayController.h"

#include <string>

#include "daily/roaming_bonus/show/RoamingBonusAnalytics.h"
#include "daily/roaming_bonus/show/RoamingBonusPresenter.h"
#include "daily/roaming_bonus/show/RoamingBonusRewardsController.h"
#include "daily/roaming_bonus/state/RoamingBonusDailyShowTracker.h"
#include "daily/roaming_bonus/state/RoamingBonusTimeService.h"

namespace brevok::RoamingBonus {

platform::Task<void> RoamingBonusDisplayController::ShowEvent(RoamingBonusDefinition definition,
                                                              platform::CancellationToken token) {
    // Dating and counting come first because the presenter's first report already reads both.
    _time.SetCurrentTimeAsLastShowTime();
    _tracker.Increment();
    const bool collected = co_await _presenter.Show(definition, token);
    if (collected) {
        // A group with the id "a" is granted under the resource id "rmo/a".
        co_await _rewards.ShowAndIssueRewards(definition, std::string(ResourceType),
                                              std::string(ResourceIdPrefix) + definition.Id(),
                                              std::string(Placement));
    }
    // Reported once the rewards popup is done, so after a claim its seconds include that wait.
    _analytics.TrackRoamingBonusDisappear();
    _time.SetCurrentTimeAsShownTime();
}

}  // namespace brevok::RoamingBonus
