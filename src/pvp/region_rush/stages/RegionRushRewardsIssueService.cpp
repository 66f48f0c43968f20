/*
 * Passes the rewards to the collector under the race's fixed names and returns its answer
 * unchanged, so callers must check for false.
 */
#include "pvp/region_rush/stages/RegionRushRewardsIssueService.h"

#include "economy/rewards/RewardsCollector.h"

namespace brevok::RegionRush {

bool RegionRushRewardsIssueService::CollectRewards(
    std::span<const project::Rewards::RewardEntityData> rewards) {
    return _collector.CollectRewards(rewards, ResourceType, ResourceId, 0, Placement);
}

}  // namespace brevok::RegionRush
