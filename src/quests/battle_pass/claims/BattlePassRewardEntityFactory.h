// Turns a catalogue reward into the record that is shown and granted. A reward the economy cannot
// convert throws std::logic_error ("BattlePassRewardEntityFactory->Create: Failed to create reward
// <type> with id <id>"); the sheet refuses such rewards, so the shipped catalogue has none.
#pragma once

#include "battle/rewards/BaseRewardData.h"
#include "battle/rewards/RewardEntityData.h"
#include "platform/di/Inject.h"

namespace project::Rewards {
class RewardsEntitiesProvider;
}

namespace brevok::BattlePass {

class BattlePassRewardEntityFactory {
public:
    using Inject = platform::di::Inject<project::Rewards::RewardsEntitiesProvider&>;
    explicit BattlePassRewardEntityFactory(project::Rewards::RewardsEntitiesProvider& rewards)
        : _rewards(rewards) {}
    BattlePassRewardEntityFactory(const BattlePassRewardEntityFactory&) = delete;
    BattlePassRewardEntityFactory& operator=(const BattlePassRewardEntityFactory&) = delete;

    [[nodiscard]] project::Rewards::RewardEntityData Create(
        const project::Rewards::BaseRewardData& rewardData) const;
    // Create's conversion without the throw.
    [[nodiscard]] bool TryCreate(const project::Rewards::BaseRewardData& rewardData,
                                 project::Rewards::RewardEntityData& reward) const;

private:
    project::Rewards::RewardsEntitiesProvider& _rewards;
};

}  // namespace brevok::BattlePass
