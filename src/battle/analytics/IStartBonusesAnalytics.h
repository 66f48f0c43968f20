// The pre-battle bonuses that took effect in the current battle, as the battle result analytics add
// them to a level's resource entries. Bound by the bonuses; without it a battle lists none.
#pragma once

#include "battle/analytics/GameplayAnalyticsEventsData.h"

namespace brevok::Gameplays::Analytics {

class IStartBonusesAnalytics {
public:
    virtual ~IStartBonusesAnalytics() = default;
    // Appends one "start_bonus_<TYPE>" entry of 1 for each bonus activated for this battle.
    virtual void AddActivatedBonusesForAnalytics(RewardsMap& spends) const = 0;
};

}  // namespace brevok::Gameplays::Analytics
