/*
 * Fills the four fields of a rank reward; the value constructor goes through it too, and the id is
 * moved in.
 */
#include "core_upgrades/core/config/CoreUpgradesRewardData.h"

namespace brevok::CoreUpgrades {

void CoreUpgradesRewardData::Setup(int rank, project::Rewards::ERewardType rewardType, std::string rewardId,
                                   int rewardAmount) {
    _rank = rank;
    _rewardType = rewardType;
    _rewardId = std::move(rewardId);
    _rewardAmount = rewardAmount;
}

}  // namespace brevok::CoreUpgrades
