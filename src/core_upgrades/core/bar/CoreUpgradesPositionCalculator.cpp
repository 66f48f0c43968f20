/*
 * Turns stages and progress into places on the bar.
 */
#include "core_upgrades/core/bar/CoreUpgradesPositionCalculator.h"

#include <algorithm>

namespace brevok::CoreUpgrades {

float CoreUpgradesPositionCalculator::CalculateGlobalProgress(int currentStageNumber, int segmentStageNumber,
                                                              float progress) {
    // Progress 0.25 of stage 3 seen from stage 2 gives 1.25.
    return static_cast<float>(segmentStageNumber - currentStageNumber) + progress;
}

float CoreUpgradesPositionCalculator::CalculateXPosition(float progress, float parentWidth) {
    // On a bar 400 wide, 0.25 gives 100, while 1.25 is clamped and gives 400.
    return std::clamp(progress, 0.0f, 1.0f) * parentWidth + MIN_X_POSITION;
}

}  // namespace brevok::CoreUpgrades
