/*
 * Wraps the provider's parser so that callers get a record for each reward, converted or empty.
 */
#include "daily/roaming_bonus/show/RoamingBonusRewardEntityFactory.h"

#include "daily/roaming_bonus/config/RoamingBonusConfigs.h"
#include "economy/rewards/RewardsEntitiesProvider.h"

namespace brevok::RoamingBonus {

project::Rewards::RewardEntityData RoamingBonusRewardEntityFactory::Create(
    const RoamingBonusRewardData& data) const {
    project::Rewards::RewardEntityData entity;
    if (!_rewards.TryParseReward(data.RewardType, data.RewardId, static_cast<int>(data.RewardAmount),
                                 entity)) {
        // Clears anything a failed parse may have written, so callers can tell the failure by the
        // empty record's type.
        entity = {};
    }
    return entity;
}

}  // namespace brevok::RoamingBonus
