// Grants a won stage's rewards through the rewards collector (resource "event-region_rush",
// "event-region_rush_win", amount 0, placement "region_rush_leaderboard"). The collector's one
// commit also carries whatever the caller set in the store just before, so the collected mark and
// the stage move land with the grant or not at all.
#pragma once

#include <span>

#include "battle/rewards/RewardEntityData.h"
#include "platform/di/Inject.h"

namespace project::Rewards {
class RewardsCollector;
}

namespace brevok::RegionRush {

class IRegionRushRewardsIssue {
public:
    virtual ~IRegionRushRewardsIssue() = default;
    // False when nothing was granted.
    virtual bool CollectRewards(std::span<const project::Rewards::RewardEntityData> rewards) = 0;
};

class RegionRushRewardsIssueService final : public IRegionRushRewardsIssue {
public:
    static constexpr const char* ResourceType = "event-region_rush";
    static constexpr const char* ResourceId = "event-region_rush_win";
    static constexpr const char* Placement = "region_rush_leaderboard";

    using Interfaces = platform::di::Interfaces<IRegionRushRewardsIssue>;
    using Inject = platform::di::Inject<project::Rewards::RewardsCollector&>;
    explicit RegionRushRewardsIssueService(project::Rewards::RewardsCollector& collector)
        : _collector(collector) {}

    bool CollectRewards(std::span<const project::Rewards::RewardEntityData> rewards) override;

private:
    project::Rewards::RewardsCollector& _collector;
};

}  // namespace brevok::RegionRush
