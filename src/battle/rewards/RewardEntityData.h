// One reward as features hand it on: a type, an id, an amount and an optional payload its producer
// attaches (nothing here reads it). The all-zero record is what a failed parse leaves. A plain value.
#pragma once

#include <any>
#include <memory>
#include <string>

#include "battle/rewards/ERewardType.h"

namespace project::Rewards {

struct RewardEntityData {
    ERewardType RewardType = ERewardType::NONE;
    std::string RewardId;
    int RewardAmount = 0;
    std::shared_ptr<const std::any> Data;
};

}  // namespace project::Rewards
