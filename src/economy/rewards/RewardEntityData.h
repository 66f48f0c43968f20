// One reward as every feature hands it out: type, id, amount and an optional payload of the producer
// that neither the model nor the collector reads. A value; the all-zero record is what failed
// parses leave behind.
#pragma once

#include <memory>
#include <string>

#include "economy/rewards/ERewardType.h"

namespace project::Rewards {

struct RewardEntityData {
    ERewardType RewardType = ERewardType::NONE;
    std::string RewardId;
    int RewardAmount = 0;
    std::shared_ptr<const void> Data;
};

}  // namespace project::Rewards
