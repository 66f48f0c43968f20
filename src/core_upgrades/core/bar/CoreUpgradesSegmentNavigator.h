// Where the rank bar starts: the first segment the bar has not passed, and the progress and rank
// it shows there. Pure functions.
#pragma once

#include <span>

#include "core_upgrades/core/rewards/CoreUpgradesProgressBarSegmentData.h"

namespace brevok::CoreUpgrades {

class CoreUpgradesSegmentNavigator final {
public:
    // The first segment that is not COLLECTED, the last one when all are; null for no segments (a
    // balance with no ranks per stage).
    [[nodiscard]] static const CoreUpgradesProgressBarSegmentData* GetStartSegment(
        std::span<const CoreUpgradesProgressBarSegmentData> segments);
    // ToProgress of a COLLECTED segment, else FromProgress.
    [[nodiscard]] static float GetInitialProgress(const CoreUpgradesProgressBarSegmentData& segment);
    // ToRank of a COLLECTED segment, else FromRank.
    [[nodiscard]] static int GetInitialRank(const CoreUpgradesProgressBarSegmentData& segment);
};

}  // namespace brevok::CoreUpgrades
