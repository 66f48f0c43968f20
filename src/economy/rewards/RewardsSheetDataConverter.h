// Turns a three-column reward cell of a balance sheet into an authored reward object.
#pragma once

#include <memory>
#include <string>

#include "economy/rewards/BaseRewardData.h"

namespace project::Rewards {

// One reward cell: columns "type", "id", "amount".
struct RewardSheetData {
    ERewardType type = ERewardType::NONE;
    std::string id;
    int amount = 0;
};

class RewardsSheetDataConverter {
public:
    // The reward object; nullptr with an error log for NONE, NO_ADS, SKIN or a value with no member.
    // A CONSUMABLE cell whose id is not an exact bonus-type name throws std::invalid_argument.
    [[nodiscard]] static std::shared_ptr<const BaseRewardData> CreateRewardData(const RewardSheetData& data);
};

}  // namespace project::Rewards
