// Turns a reward cell of a balance sheet into an authored reward. Stateless; main thread (it logs).
#pragma once

#include "battle/rewards/BaseRewardData.h"
#include "battle/rewards/RewardSheetData.h"

namespace project::Rewards {

class RewardsSheetDataConverter {
public:
    // The reward of the cell's type; null (with an error logged) for a type sheets cannot give
    // (NONE, NO_ADS, SKIN or no member). A consumable whose id is no exact bonus-type name throws
    // std::invalid_argument, which stops that sheet's reading.
    [[nodiscard]] static RewardDataPtr CreateRewardData(const RewardSheetData& data);
};

}  // namespace project::Rewards
