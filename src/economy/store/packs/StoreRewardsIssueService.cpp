/*
 * Turns a store sale into a charge, a grant and a popup, in that order. IssueCurrencyReward only
 * builds the reward and hands it to IssueReward, where every check that can refuse the sale comes
 * before the grant.
 */
#include "economy/store/packs/StoreRewardsIssueService.h"

#include <string>

#include "economy/currencies/Currency.h"
#include "economy/rewards/RewardsCollector.h"
#include "economy/rewards/RewardsEntitiesProvider.h"
#include "platform/core/Log.h"

namespace brevok::Store {

bool StoreRewardsIssueService::IssueCurrencyReward(std::string_view currencyId, int amount,
                                                   std::string_view groupId, std::string_view itemId,
                                                   Quenby::Currencies::Currency* payment, int cost,
                                                   std::string_view placement) {
    project::Rewards::RewardEntityData reward;
    // An id that cannot be parsed ends the sale before the payment is touched.
    if (!_rewardsEntitiesProvider.TryParseCurrencyReward(currencyId, amount, reward)) {
        return false;
    }
    return IssueReward(reward, groupId, itemId, payment, cost, placement);
}

bool StoreRewardsIssueService::IssueReward(const project::Rewards::RewardEntityData& reward,
                                           std::string_view groupId, std::string_view itemId,
                                           Quenby::Currencies::Currency* payment, int cost,
                                           std::string_view placement) {
    std::string error;
    if (reward.RewardAmount < 0) {
        error = "the amount " + std::to_string(reward.RewardAmount) + " is negative";
    }
    // A negative amount skips IsGrantable, so its message stays intact: -5 logs "the amount -5 is
    // negative".
    if (!error.empty() || !project::Rewards::RewardsCollector::IsGrantable(reward, error)) {
        platform::Log::Error(
            "StoreRewardsIssueService", "IssueReward",
            error + "; item '" + std::string(itemId) + "' of " + std::string(groupId) + " is not sold");
        return false;
    }
    // The spend only reaches the store's memory here; the collector's Save commits it with the grant.
    if (payment != nullptr && !payment->Spend(cost)) {
        // The spend is the last step that can refuse, so nothing has been granted yet.
        return false;
    }
    _rewardsCollector.CollectReward(reward, groupId, itemId, cost, placement);
    // The popup's result is dropped because the sale is already committed and does not depend on
    // it.
    static_cast<void>(_rewardsViewController.Show(reward, {}, {}, {}));
    return true;
}

}  // namespace brevok::Store
