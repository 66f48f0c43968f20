// What a game mode pays for its battles: the rewards of a won stage and the consolation of a lost one.
#pragma once

#include <vector>

#include "battle/rewards/RewardEntityData.h"

namespace brevok::Gameplays {

class ILevelResultRewardsProvider {
public:
    virtual ~ILevelResultRewardsProvider() = default;
    [[nodiscard]] virtual std::vector<project::Rewards::RewardEntityData> GetWinRewards() = 0;
    [[nodiscard]] virtual std::vector<project::Rewards::RewardEntityData> GetLoseRewards() = 0;
};

}  // namespace brevok::Gameplays
