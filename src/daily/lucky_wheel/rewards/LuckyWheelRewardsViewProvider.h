// A sector's rewards as reward records, and the rewards popup that shows them. Main thread only.
#pragma once

#include <span>
#include <vector>

#include "battle/rewards/BaseRewardData.h"
#include "battle/rewards/RewardEntityData.h"
#include "platform/async/Task.h"
#include "platform/di/Inject.h"

namespace project::Rewards {
class IRewardsViewController;
class RewardsEntitiesProvider;
}  // namespace project::Rewards

namespace brevok::App::LuckyWheel {

class LuckyWheelRewardConfig;

class LuckyWheelRewardsViewProvider final {
public:
    using Inject = platform::di::Inject<project::Rewards::IRewardsViewController&,
                                        project::Rewards::RewardsEntitiesProvider&>;
    LuckyWheelRewardsViewProvider(project::Rewards::IRewardsViewController& view,
                                  project::Rewards::RewardsEntitiesProvider& entities)
        : _view(view), _entities(entities) {}
    LuckyWheelRewardsViewProvider(const LuckyWheelRewardsViewProvider&) = delete;
    LuckyWheelRewardsViewProvider& operator=(const LuckyWheelRewardsViewProvider&) = delete;

    // Every reward of the sector that converts, in order; the others are skipped.
    [[nodiscard]] std::vector<project::Rewards::RewardEntityData> ParseRewards(
        const LuckyWheelRewardConfig& sector);
    bool TryParseReward(const project::Rewards::BaseRewardData& data,
                        project::Rewards::RewardEntityData& reward);
    // Opens the rewards popup with the plain options; ends when it starts to hide (at once for none).
    platform::Task<void> Show(std::vector<project::Rewards::RewardEntityData> rewards);

private:
    project::Rewards::IRewardsViewController& _view;
    project::Rewards::RewardsEntitiesProvider& _entities;
};

}  // namespace brevok::App::LuckyWheel
