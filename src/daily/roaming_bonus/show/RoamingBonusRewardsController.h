// Grants a collected group and shows it in the rewards popup. Rewards that do not convert are left
// out, so the rest of the group is still granted; the grant is one commit. A grant the collector
// refuses is logged and nothing is shown or reported as claimed.
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "battle/rewards/RewardEntityData.h"
#include "platform/async/Task.h"
#include "platform/di/Inject.h"

namespace project::Rewards {
class RewardsCollector;
class IRewardsViewController;
}  // namespace project::Rewards

namespace brevok::RoamingBonus {

class RoamingBonusAnalytics;
class RoamingBonusDefinition;
class RoamingBonusRewardEntityFactory;
struct RoamingBonusRewardData;

class RoamingBonusRewardsController {
public:
    using Inject =
        platform::di::Inject<const RoamingBonusRewardEntityFactory&, project::Rewards::RewardsCollector&,
                             project::Rewards::IRewardsViewController&, RoamingBonusAnalytics&>;
    RoamingBonusRewardsController(const RoamingBonusRewardEntityFactory& factory,
                                  project::Rewards::RewardsCollector& collector,
                                  project::Rewards::IRewardsViewController& view,
                                  RoamingBonusAnalytics& analytics)
        : _factory(factory), _collector(collector), _view(view), _analytics(analytics) {}
    RoamingBonusRewardsController(const RoamingBonusRewardsController&) = delete;
    RoamingBonusRewardsController& operator=(const RoamingBonusRewardsController&) = delete;

    // Ends when the rewards popup starts hiding (at once when nothing was granted).
    platform::Task<void> ShowAndIssueRewards(const RoamingBonusDefinition& definition,
                                             std::string resourceType, std::string resourceId,
                                             std::string placement);
    // One record per reward, in order; an empty record where one does not convert.
    [[nodiscard]] std::vector<project::Rewards::RewardEntityData> CreateRewardEntities(
        std::span<const RoamingBonusRewardData> rewards) const;

private:
    const RoamingBonusRewardEntityFactory& _factory;
    project::Rewards::RewardsCollector& _collector;
    project::Rewards::IRewardsViewController& _view;
    RoamingBonusAnalytics& _analytics;
};

}  // namespace brevok::RoamingBonus
