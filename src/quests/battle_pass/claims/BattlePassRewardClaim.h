// One reward to grant: a level's reward on a track, or one endless reward (Free track, its level a
// running number past the last level). A plain value.
#pragma once

#include "battle/rewards/RewardEntityData.h"
#include "quests/battle_pass/model/BattlePassEnums.h"

namespace brevok::BattlePass {

struct BattlePassRewardClaim {
    int Level = 0;
    EBattlePassTrack Track = EBattlePassTrack::Free;
    bool IsEndless = false;
    project::Rewards::RewardEntityData Reward;
};

}  // namespace brevok::BattlePass
