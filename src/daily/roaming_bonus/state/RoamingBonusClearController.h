// Forgets the drone's saved state: the queue, the daily count and the times, in that order.
#pragma once

#include "daily/roaming_bonus/state/RoamingBonusDailyShowTracker.h"
#include "daily/roaming_bonus/state/RoamingBonusDefinitionSelector.h"
#include "daily/roaming_bonus/state/RoamingBonusTimeService.h"
#include "platform/di/Inject.h"

namespace brevok::RoamingBonus {

class RoamingBonusClearController {
public:
    using Inject = platform::di::Inject<RoamingBonusDefinitionSelector&, RoamingBonusDailyShowTracker&,
                                        RoamingBonusTimeService&>;
    RoamingBonusClearController(RoamingBonusDefinitionSelector& selector,
                                RoamingBonusDailyShowTracker& tracker, RoamingBonusTimeService& time)
        : _selector(selector), _tracker(tracker), _time(time) {}

    void Clear() {
        _selector.Clear();
        _tracker.Clear();
        _time.Clear();
    }

private:
    RoamingBonusDefinitionSelector& _selector;
    RoamingBonusDailyShowTracker& _tracker;
    RoamingBonusTimeService& _time;
};

}  // namespace brevok::RoamingBonus
