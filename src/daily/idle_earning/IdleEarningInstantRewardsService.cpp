/*
 * Turns one count of the instant stock into rewards: the current level picks the band, the factory
 * sizes its rows, and the collector grants and shows the result. A claim runs in a fixed order of
 * check, spend, grant and popup.
 */
#include "daily/idle_earning/IdleEarningInstantRewardsService.h"

#include "battle/progress/ILevelProvider.h"
#include "daily/idle_earning/IdleEarningInstantRewardCurrencyController.h"
#include "daily/idle_earning/IdleEarningRewardsCollector.h"
#include "daily/idle_earning/IdleEarningRewardsFactory.h"

namespace brevok::IdleEarning {

bool IdleEarningInstantRewardsService::TryClaimInstantReward(app::ECostType costType,
                                                             std::function<void()> completed) {
    // Built once, so the list that is checked is also the one granted and shown.
    std::vector<project::Rewards::RewardEntityData> rewards = GetInstantRewards();
    // Checked before the spend, so a refused grant never costs a count.
    if (!IdleEarningRewardsCollector::CanCollect(rewards) || !_currency.TrySpend(1)) {
        if (completed) {
            completed();
        }
        return false;
    }
    (void)_collector.CollectRewards(rewards, ECollectType::INSTANT, costType);
    // Last use of both rewards and completed, hence the moves.
    _collector.ShowRewardsView(std::move(rewards), ECollectType::INSTANT, ShouldShowDoubleRewardsButton(),
                               _configs.LocalizationData(), std::move(completed));
    return true;
}

std::vector<project::Rewards::RewardEntityData> IdleEarningInstantRewardsService::GetInstantRewards() const {
    // Minutes become seconds here: a RewardTime of 60 asks the factory for 3600.
    return _factory.GetRewardEntities(GetRewardsForCurrentLevel(), GetInstantRewardTime() * 60);
}

const std::vector<IdleEarningRewardData>& IdleEarningInstantRewardsService::GetRewardsForCurrentLevel()
    const {
    return _configs.GetRewardsForLevel(_level.AbsoluteLevelNum());
}

}  // namespace brevok::IdleEarning
