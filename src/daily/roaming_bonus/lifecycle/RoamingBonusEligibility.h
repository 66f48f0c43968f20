// Whether a show may start now: no battle counting down or running, fewer shows today than the
// daily maximum, and the campaign level at least the drone's first level. The remote switch is not
// asked here: a switched-off drone never subscribes.
#pragma once

#include "platform/di/Inject.h"

namespace brevok::Gameplays {
class GameplayStateController;
class ILevelProvider;
}  // namespace brevok::Gameplays

namespace brevok::RoamingBonus {

class RoamingBonusCommonDataConfig;
class RoamingBonusDailyShowTracker;

class RoamingBonusEligibility {
public:
    using Inject =
        platform::di::Inject<const Gameplays::GameplayStateController&, const Gameplays::ILevelProvider&,
                             const RoamingBonusDailyShowTracker&, const RoamingBonusCommonDataConfig&>;
    RoamingBonusEligibility(const Gameplays::GameplayStateController& gameplay,
                            const Gameplays::ILevelProvider& level,
                            const RoamingBonusDailyShowTracker& tracker,
                            const RoamingBonusCommonDataConfig& config)
        : _gameplay(gameplay), _level(level), _tracker(tracker), _config(config) {}

    [[nodiscard]] bool IsEligibleToShow() const;
    [[nodiscard]] bool IsGameStarted() const;
    [[nodiscard]] bool IsEnoughDailyCount() const;
    [[nodiscard]] bool IsEnoughPlayerLevel() const;

private:
    const Gameplays::GameplayStateController& _gameplay;
    const Gameplays::ILevelProvider& _level;
    const RoamingBonusDailyShowTracker& _tracker;
    const RoamingBonusCommonDataConfig& _config;
};

}  // namespace brevok::RoamingBonus
