// Turns a rank's reward into a reward record; a reward that does not parse is logged and treated as
// none. Main thread.
#pragma once

#include "battle/rewards/RewardEntityData.h"
#include "platform/di/Inject.h"

namespace project::Rewards {
class RewardsEntitiesProvider;
}

namespace brevok::CoreUpgrades {

class CoreUpgradesRewardsProvider;

class CoreUpgradesRewardFactory final {
public:
    using Inject =
        platform::di::Inject<project::Rewards::RewardsEntitiesProvider&, CoreUpgradesRewardsProvider&>;
    CoreUpgradesRewardFactory(project::Rewards::RewardsEntitiesProvider& entities,
                              CoreUpgradesRewardsProvider& rewards)
        : _rewardsEntitiesProvider(entities), _rewardsProvider(rewards) {}
    CoreUpgradesRewardFactory(const CoreUpgradesRewardFactory&) = delete;
    CoreUpgradesRewardFactory& operator=(const CoreUpgradesRewardFactory&) = delete;

    // False with the empty record when the rank has no reward (silently) or it does not parse (an
    // error naming the rank).
    bool TryCreateRewardData(int rank, project::Rewards::RewardEntityData& rewardEntityData);

private:
    project::Rewards::RewardsEntitiesProvider& _rewardsEntitiesProvider;
    CoreUpgradesRewardsProvider& _rewardsProvider;
};

}  // namespace brevok::CoreUpgrades
