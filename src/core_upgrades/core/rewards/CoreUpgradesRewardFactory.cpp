/*
 * Looks up a rank's reward, then has the entities provider parse its type, id and amount into the
 * caller's record.
 */
#include "core_upgrades/core/rewards/CoreUpgradesRewardFactory.h"

#include <fmt/format.h>

#include "core_upgrades/core/rewards/CoreUpgradesRewardsProvider.h"
#include "economy/rewards/RewardsEntitiesProvider.h"
#include "platform/core/Log.h"

namespace brevok::CoreUpgrades {

bool CoreUpgradesRewardFactory::TryCreateRewardData(int rank,
                                                    project::Rewards::RewardEntityData& rewardEntityData) {
    CoreUpgradesRewardData reward;
    if (!_rewardsProvider.TryGetRewardData(rank, reward)) {
        // Clears the caller's record, so a reused one cannot keep the reward of an earlier rank.
        rewardEntityData = {};
        return false;
    }
    if (_rewardsEntitiesProvider.TryParseReward(reward.RewardType(), reward.RewardId(), reward.RewardAmount(),
                                                rewardEntityData)) {
        return true;
    }
    platform::Log::Error("CoreUpgradesRewardFactory", "TryCreateRewardData",
                         fmt::format("Failed to parse reward for rank {}", rank));
    // Discards whatever the failed parse left in the record, so false comes with an empty record
    // here too.
    rewardEntityData = {};
    return false;
}

}  // namespace brevok::CoreUpgrades
