// Turns a configured reward into the record the rewards collector grants; the amount is cut to an
// int. A reward that does not convert (logged by the provider) gives the empty record, which is
// still handed on.
#pragma once

#include "battle/rewards/RewardEntityData.h"
#include "platform/di/Inject.h"

namespace project::Rewards {
class RewardsEntitiesProvider;
}

namespace brevok::RoamingBonus {

struct RoamingBonusRewardData;

class RoamingBonusRewardEntityFactory {
public:
    using Inject = platform::di::Inject<project::Rewards::RewardsEntitiesProvider&>;
    explicit RoamingBonusRewardEntityFactory(project::Rewards::RewardsEntitiesProvider& rewards)
        : _rewards(rewards) {}

    [[nodiscard]] project::Rewards::RewardEntityData Create(const RoamingBonusRewardData& data) const;

private:
    project::Rewards::RewardsEntitiesProvider& _rewards;
};

}  // namespace brevok::RoamingBonus
