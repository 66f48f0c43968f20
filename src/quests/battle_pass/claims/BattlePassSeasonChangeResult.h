// What a season change did: the number of the season that ended (0 when none had started) and what
// it granted. A plain value.
#pragma once

#include <vector>

#include "battle/rewards/RewardEntityData.h"

namespace brevok::BattlePass {

struct BattlePassSeasonChangeResult {
    int EndedSeasonNumber = 0;
    std::vector<project::Rewards::RewardEntityData> Rewards;
};

}  // namespace brevok::BattlePass
