/*
 * Draws which idle animation a car plays next, by weight, and how many times it plays.
 */
#include "pvp/region_rush/ui/cars/RegionRushIdleAnimations.h"

#include <algorithm>

#include "pvp/region_rush/model/RegionRushRandom.h"

namespace brevok::RegionRush {

std::size_t PickIdleAnimation(std::span<const RegionRushLeaderboardEntityAnimationData> animations,
                              RegionRushRandom& random) {
    int total = 0;
    for (const auto& animation : animations) {
        // Negative weights count as 0 in both loops, so the running sum ends at the drawn total.
        // Weights 2, -1, 3 with r = 2 give sums 2, 2, 5 and pick index 2.
        total += std::max(0, animation.Weight);
    }
    const int r = random.Range(0, total);
    int sum = 0;
    for (std::size_t i = 0; i < animations.size(); ++i) {
        sum += std::max(0, animations[i].Weight);
        if (sum > r) {
            return i;
        }
    }
    return 0;
}

int DrawShowCount(const RegionRushLeaderboardEntityAnimationData& animation, RegionRushRandom& random) {
    const int low = std::max(1, animation.ShowCountMin);
    const int high = std::max(low, animation.ShowCountMax);
    // The upper bound is exclusive, hence the + 1.
    return random.Range(low, high + 1);
}

}  // namespace brevok::RegionRush
