// Turns idle seconds into the rewards of a band's rows, at the rows' hourly rates, each amount cut
// toward zero in single-precision arithmetic. A currency by level pays the level's rate of that
// currency times the hours' factor, as a plain currency reward.
#pragma once

#include <span>
#include <vector>

#include "battle/rewards/RewardEntityData.h"
#include "daily/idle_earning/IdleEarningRewardsConfigs.h"
#include "platform/di/Inject.h"

namespace project::Rewards {
class ILevelRewardCalculator;
class RewardsEntitiesProvider;
}  // namespace project::Rewards
namespace brevok::Gameplays {
class ILevelProvider;
}

namespace brevok::IdleEarning {

class IdleEarningRewardsFactory final {
public:
    using Inject = platform::di::Inject<project::Rewards::RewardsEntitiesProvider&,
                                        const project::Rewards::ILevelRewardCalculator&,
                                        const Gameplays::ILevelProvider&>;
    IdleEarningRewardsFactory(project::Rewards::RewardsEntitiesProvider& entities,
                              const project::Rewards::ILevelRewardCalculator& rates,
                              const Gameplays::ILevelProvider& level)
        : _entities(entities), _rates(rates), _level(level) {}

    // One row's reward for seconds; an unknown currency or an unsupported type gives an empty
    // record (amount 0).
    [[nodiscard]] project::Rewards::RewardEntityData CreateRewardData(const IdleEarningRewardData& row,
                                                                      int seconds);
    // The rewards of rows in row order, those of amount 0 left out.
    [[nodiscard]] std::vector<project::Rewards::RewardEntityData> GetRewardEntities(
        std::span<const IdleEarningRewardData> rows, int seconds);

private:
    project::Rewards::RewardsEntitiesProvider& _entities;
    const project::Rewards::ILevelRewardCalculator& _rates;
    const Gameplays::ILevelProvider& _level;
};

}  // namespace brevok::IdleEarning
