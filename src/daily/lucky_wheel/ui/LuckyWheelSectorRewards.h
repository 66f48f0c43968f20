// One position of the wheel as the popup shows it: the sector and its rewards converted for display.
#pragma once

#include <vector>

#include "battle/rewards/RewardEntityData.h"

namespace brevok::App::LuckyWheel {

class LuckyWheelRewardConfig;

struct LuckyWheelSectorRewards {
    const LuckyWheelRewardConfig* Sector = nullptr;
    std::vector<project::Rewards::RewardEntityData> Rewards;
};

}  // namespace brevok::App::LuckyWheel
