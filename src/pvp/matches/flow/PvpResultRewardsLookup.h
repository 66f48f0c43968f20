// The amount of the first reward of a type whose id equals the asked one ignoring case; the result
// screens of PvP read their snapshots through it. No such reward throws std::logic_error with
// prefix + "reward not found for type={type}, id={id}".
#pragma once

#include <string>
#include <vector>

#include "battle/rewards/RewardEntityData.h"

namespace brevok::Pvp {

[[nodiscard]] int GetRequiredRewardAmount(const std::vector<project::Rewards::RewardEntityData>& rewards,
                                          project::Rewards::ERewardType type, const std::string& id,
                                          const std::string& prefix);

}  // namespace brevok::Pvp
