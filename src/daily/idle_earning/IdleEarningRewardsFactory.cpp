/*
 * Each row becomes an amount in two steps: the hourly rate and the seconds give a factor, then the
 * row's reward type picks how the factor turns into a payout. The list method runs the rows
 * through the single-row method one by one, so both give the same amount for the same row.
 */
#include "daily/idle_earning/IdleEarningRewardsFactory.h"

#include "battle/progress/ILevelProvider.h"
#include "economy/rewards/RewardSeams.h"
#include "economy/rewards/RewardsEntitiesProvider.h"

namespace brevok::IdleEarning {

using project::Rewards::ERewardType;
using project::Rewards::RewardEntityData;

RewardEntityData IdleEarningRewardsFactory::CreateRewardData(const IdleEarningRewardData& row, int seconds) {
    // The factor keeps its fraction: a Rate of 120 over 100 seconds gives about 3.33, which
    // CURRENCY pays as 3.
    const float factor = row.Rate * static_cast<float>(seconds) / 3600.0f;
    RewardEntityData reward;
    switch (row.RewardType) {
        case ERewardType::CURRENCY:
            (void)_entities.TryParseCurrencyReward(row.Id, static_cast<int>(factor), reward);
            break;
        // The factor goes in uncut here, so half an hour at a Rate of 1 still passes 0.5 to the
        // level's rate.
        case ERewardType::CURRENCY_BY_LEVEL:
            (void)_entities.TryParseCurrencyReward(
                row.Id, _rates.GetRewardWithFactor(row.Id, _level.AbsoluteLevelNum(), factor), reward);
            break;
        case ERewardType::SKINS_BOOSTER:
            (void)_entities.TryParseSkinsBoosterReward(row.Id, static_cast<int>(factor), reward);
            break;
        default:
            // The asset and the sheet drop such rows when they load.
            break;
    }
    return reward;
}

std::vector<RewardEntityData> IdleEarningRewardsFactory::GetRewardEntities(
    std::span<const IdleEarningRewardData> rows, int seconds) {
    std::vector<RewardEntityData> rewards;
    for (const IdleEarningRewardData& row : rows) {
        RewardEntityData reward = CreateRewardData(row, seconds);
        if (reward.RewardAmount > 0) {
            rewards.push_back(std::move(reward));
        }
    }
    return rewards;
}

}  // namespace brevok::IdleEarning
