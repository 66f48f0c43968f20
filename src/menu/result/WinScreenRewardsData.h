// The result of a won campaign level as its win screen shows it: which level, the offer to
// multiply and the stage rewards with the names the grant is reported under. Plain values.
#pragma once

#include <string>
#include <vector>

#include "battle/rewards/RewardEntityData.h"

namespace brevok::Menu {

struct WinScreenRewardsData {
    struct ProgressData {
        int CompletedLevelNumber = 0;
        bool IsLastStageOnLevel = false;
    };
    struct MultiplyData {
        int MultiplyAvailabilityLevelNumber = 0;
        int RewardMultiplier = 1;
        std::string MultiplyResourceType;
        std::string MultiplyResourceId;
    };

    ProgressData Progress;
    MultiplyData Multiply;
    std::vector<project::Rewards::RewardEntityData> Rewards;
    std::string ResourceType;
    std::string ResourceId;
    int ResourceAmount = 0;
    std::string Placement;
};

}  // namespace brevok::Menu
