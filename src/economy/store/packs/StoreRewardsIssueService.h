// Grants what the store's in-game packs buy. A purchase is one commit: the price is taken from the
// paying currency and the reward granted, both saved by the rewards collector's one Save, and only
// then the rewards popup shows the reward. A reward that cannot be granted (a currency nobody
// knows, a refused amount) takes nothing, grants nothing and shows nothing. Main thread.
#pragma once

#include <string_view>

#include "economy/rewards/RewardSeams.h"
#include "platform/di/Inject.h"

namespace Quenby::Currencies {
class Currency;
}

namespace project::Rewards {
class RewardsCollector;
class RewardsEntitiesProvider;
}  // namespace project::Rewards

namespace brevok::Store {

class StoreRewardsIssueService final {
public:
    using Inject =
        platform::di::Inject<project::Rewards::RewardsEntitiesProvider&,
                             project::Rewards::IRewardsViewController&, project::Rewards::RewardsCollector&>;
    StoreRewardsIssueService(project::Rewards::RewardsEntitiesProvider& rewards,
                             project::Rewards::IRewardsViewController& rewardsView,
                             project::Rewards::RewardsCollector& collector)
        : _rewardsEntitiesProvider(rewards),
          _rewardsViewController(rewardsView),
          _rewardsCollector(collector) {}
    StoreRewardsIssueService(const StoreRewardsIssueService&) = delete;
    StoreRewardsIssueService& operator=(const StoreRewardsIssueService&) = delete;

    // Sells amount of currencyId for cost of payment (nothing is taken when payment is null): true
    // when it was granted. An unknown currency is false with nothing taken, granted or shown.
    bool IssueCurrencyReward(std::string_view currencyId, int amount, std::string_view groupId,
                             std::string_view itemId, Quenby::Currencies::Currency* payment, int cost,
                             std::string_view placement);
    // Sells reward for cost of payment: takes the price (not silently), grants the reward under the
    // resource type groupId and id itemId, commits both, then shows the popup. False, with nothing
    // taken or shown, when the reward cannot be granted or the payment refuses the spend.
    bool IssueReward(const project::Rewards::RewardEntityData& reward, std::string_view groupId,
                     std::string_view itemId, Quenby::Currencies::Currency* payment, int cost,
                     std::string_view placement);

private:
    project::Rewards::RewardsEntitiesProvider& _rewardsEntitiesProvider;
    project::Rewards::IRewardsViewController& _rewardsViewController;
    project::Rewards::RewardsCollector& _rewardsCollector;
};

}  // namespace brevok::Store
