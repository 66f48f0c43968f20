// A car's idle animations: a trigger, a weight and how many plays (both ends included, at least 1)
// before the next pick. PickIdleAnimation draws r in [0, sum of weights) and walks the list adding
// weights; the first entry whose running sum exceeds r wins, the first entry when none does (all
// weights 0).
#pragma once

#include <span>
#include <string>

namespace brevok::RegionRush {

class RegionRushRandom;

struct RegionRushLeaderboardEntityAnimationData {
    std::string TriggerName;
    int Weight = 1;
    int ShowCountMin = 1;
    int ShowCountMax = 1;
};

// The index of the picked entry; the list holds at least one.
[[nodiscard]] std::size_t PickIdleAnimation(
    std::span<const RegionRushLeaderboardEntityAnimationData> animations, RegionRushRandom& random);
// How many times the entry plays: uniform in [min, max].
[[nodiscard]] int DrawShowCount(const RegionRushLeaderboardEntityAnimationData& animation,
                                RegionRushRandom& random);

}  // namespace brevok::RegionRush
