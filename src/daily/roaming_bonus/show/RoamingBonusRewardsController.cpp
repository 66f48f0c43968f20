/*
 * Turns a group's configured rewards into records, drops those that did not convert, hands the
 * rest to the collector in one call and only then opens the rewards popup. The claim is reported
 * after the grant succeeded, and the coroutine then waits for the popup's callback.
 */
#include "daily/roaming_bonus/show/RoamingBonusRewardsController.h"

#include "daily/roaming_bonus/show/RoamingBonusAnalytics.h"
#include "daily/roaming_bonus/show/RoamingBonusRewardEntityFactory.h"
#include "daily/roaming_bonus/state/RoamingBonusDefinition.h"
#include "economy/rewards/RewardSeams.h"
#include "economy/rewards/RewardsCollector.h"
#include "platform/async/TaskCompletionSource.h"
#include "platform/core/Log.h"

namespace brevok::RoamingBonus {

std::vector<project::Rewards::RewardEntityData> RoamingBonusRewardsController::CreateRewardEntities(
    std::span<const RoamingBonusRewardData> rewards) const {
    std::vector<project::Rewards::RewardEntityData> entities;
    entities.reserve(rewards.size());
    for (const RoamingBonusRewardData& reward : rewards) {
        // Empty records are kept here so that record i still belongs to reward i;
        // ShowAndIssueRewards filters them out itself.
        entities.push_back(_factory.Create(reward));
    }
    return entities;
}

platform::Task<void> RoamingBonusRewardsController::ShowAndIssueRewards(
    const RoamingBonusDefinition& definition, std::string resourceType, std::string resourceId,
    std::string placement) {
    std::vector<project::Rewards::RewardEntityData> entities =
        CreateRewardEntities(definition.RewardDataCollection());
    // The collector refuses a whole list for one empty record; the empty ones are already logged.
    std::erase_if(entities, [](const project::Rewards::RewardEntityData& entity) {
        return entity.RewardType == project::Rewards::ERewardType::NONE;
    });
    // The count is taken after the filter: three rewards of which one did not convert give 2.
    if (!_collector.CollectRewards(entities, resourceType, resourceId, static_cast<int>(entities.size()),
                                   placement)) {
        platform::Log::Error("RoamingBonusRewardsController", "ShowAndIssueRewards",
                             "the group '" + definition.Id() + "' was not granted");
        co_return;
    }
    // The callback gets a copy that must share its state with this one, as completing the copy is
    // what ends the wait below.
    platform::TaskCompletionSource<void> hidden;
    _view.Show(entities, {}, {}, {}, [hidden]() mutable { hidden.TrySetResult(); });
    // Reported before the wait, so its seconds leave out the time the player spends looking at the
    // rewards.
    _analytics.TrackRoamingBonusClaimed();
    co_await hidden.Task();
}

}  // namespace brevok::RoamingBonus
