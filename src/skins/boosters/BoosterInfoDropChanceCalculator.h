// A closed-form estimate of each reward row's chance to be in one booster, from the weights and
// the rolls range: rows of pity limit 1 always drop and take one roll each; every other row's
// chance is averaged over the rolls counts of the range. Pity limits above 1 are not counted.
#pragma once

#include <span>
#include <vector>

#include "skins/boosters/BoosterConfig.h"

namespace brevok::Boosters {

class BoosterInfoDropChanceCalculator {
public:
    // One chance per row in percent (0 to 100). Throws std::logic_error "Booster info has {g}
    // guaranteed rewards but only {min} rolls" when the minimum rolls are fewer than the rows of
    // pity limit 1.
    [[nodiscard]] static std::vector<float> Calculate(const BoosterRange& rollsCountRange,
                                                      std::span<const BoosterDropRewardData> rewards);
    [[nodiscard]] static int GetGuaranteedRewardsCount(std::span<const BoosterDropRewardData> rewards);
    // Negative weights count as 0.
    [[nodiscard]] static float GetTotalPositiveWeight(std::span<const BoosterDropRewardData> rewards);
};

}  // namespace brevok::Boosters
