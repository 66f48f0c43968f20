/*
 * Wraps the economy's reward parser in two forms: TryCreate passes its success flag through, and
 * Create builds on TryCreate, turning a false into an exception that names the reward's class and
 * id.
 */
#include "quests/battle_pass/claims/BattlePassRewardEntityFactory.h"

#include <stdexcept>

#include <fmt/format.h>

#include "economy/rewards/RewardsEntitiesProvider.h"

namespace brevok::BattlePass {

project::Rewards::RewardEntityData BattlePassRewardEntityFactory::Create(
    const project::Rewards::BaseRewardData& rewardData) const {
    // Filled by the parser and returned only on success, so Create's caller never receives a
    // partly filled record.
    project::Rewards::RewardEntityData reward;
    if (!TryCreate(rewardData, reward)) {
        throw std::logic_error(
            fmt::format("BattlePassRewardEntityFactory->Create: Failed to create reward {} with id {}",
                        rewardData.ClassName(), rewardData.RewardId()));
    }
    return reward;
}

bool BattlePassRewardEntityFactory::TryCreate(const project::Rewards::BaseRewardData& rewardData,
                                              project::Rewards::RewardEntityData& reward) const {
    return _rewards.TryParseReward(rewardData, reward);
}

}  // namespace brevok::BattlePass
