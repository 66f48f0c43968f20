/*
 * Combines three independent conditions, stopping at the first that fails; nothing is cached, so
 * each call asks the providers again.
 */
#include "daily/roaming_bonus/lifecycle/RoamingBonusEligibility.h"

#include "battle/progress/ILevelProvider.h"
#include "battle/state/GameplayStateController.h"
#include "daily/roaming_bonus/config/RoamingBonusConfigs.h"
#include "daily/roaming_bonus/state/RoamingBonusDailyShowTracker.h"

namespace brevok::RoamingBonus {

bool RoamingBonusEligibility::IsEligibleToShow() const {
    return !IsGameStarted() && IsEnoughDailyCount() && IsEnoughPlayerLevel();
}

bool RoamingBonusEligibility::IsGameStarted() const {
    return _gameplay.IsGameStarted() || _gameplay.IsGamePreStarted();
}

bool RoamingBonusEligibility::IsEnoughDailyCount() const {
    // Strictly below: with a maximum of 3, a count of 2 passes and 3 does not.
    return _tracker.DailyShownCount() < _config.DailyMaxShowCount();
}

bool RoamingBonusEligibility::IsEnoughPlayerLevel() const {
    // The first level itself counts: from level 5, a player at 5 passes.
    return _level.AbsoluteLevelNum() >= _config.AvailableFromLevel();
}

}  // namespace brevok::RoamingBonus
