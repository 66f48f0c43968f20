// Orders air drops by their target's map position: lower first, then further left.
#pragma once

#include <span>

#include "battle/reinforcements/ReinforcementData.h"

namespace brevok::Gameplays::Reinforcements::Tools {

class ReinforcementTargetsSorter {
public:
    // Sorts in place (not stable: targets at one position come in any order); entries need a target.
    static void SortBottomLeft(std::span<ReinforcementData> data);
};

}  // namespace brevok::Gameplays::Reinforcements::Tools
