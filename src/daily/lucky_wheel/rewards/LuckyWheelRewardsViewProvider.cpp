/*
 * Turns a sector's configured rewards into displayable records and shows them in the rewards view,
 * with a task standing for the moment the view starts to hide.
 */
#include "daily/lucky_wheel/rewards/LuckyWheelRewardsViewProvider.h"

#include "daily/lucky_wheel/rewards/LuckyWheelRewardsConfig.h"
#include "economy/rewards/RewardSeams.h"
#include "economy/rewards/RewardsEntitiesProvider.h"
#include "economy/rewards/RewardsViewData.h"
#include "platform/async/TaskCompletionSource.h"

namespace brevok::App::LuckyWheel {

std::vector<project::Rewards::RewardEntityData> LuckyWheelRewardsViewProvider::ParseRewards(
    const LuckyWheelRewardConfig& sector) {
    std::vector<project::Rewards::RewardEntityData> rewards;
    rewards.reserve(sector.RewardsData().Rewards().size());
    // Null entries and rewards that fail to parse are dropped silently, so the result can be
    // shorter than the sector's list, or empty.
    for (const project::Rewards::RewardDataPtr& data : sector.RewardsData().Rewards()) {
        project::Rewards::RewardEntityData reward;
        if (data != nullptr && TryParseReward(*data, reward)) {
            rewards.push_back(std::move(reward));
        }
    }
    return rewards;
}

bool LuckyWheelRewardsViewProvider::TryParseReward(const project::Rewards::BaseRewardData& data,
                                                   project::Rewards::RewardEntityData& reward) {
    return _entities.TryParseReward(data, reward);
}

platform::Task<void> LuckyWheelRewardsViewProvider::Show(
    std::vector<project::Rewards::RewardEntityData> rewards) {
    platform::TaskCompletionSource<void> hideStarted;
    platform::Task<void> task = hideStarted.Task();
    // The callback holds its own copy of the completion source because the local one is gone once
    // this method returns. The lambda is mutable since a captured copy is otherwise const.
    _view.Show(rewards, {}, {}, {}, [hideStarted]() mutable { hideStarted.TrySetResult(); });
    return task;
}

}  // namespace brevok::App::LuckyWheel
