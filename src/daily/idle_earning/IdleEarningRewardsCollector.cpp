/*
 * Checks, grants and presents lists of rewards for both kinds of claim. Callers test a list with
 * CanCollect before taking payment, grant it with CollectRewards, then open the popup with
 * ShowRewardsView. The popup's double offer leads back into CollectRewards with the same list.
 */
#include "daily/idle_earning/IdleEarningRewardsCollector.h"

#include "economy/rewards/RewardSeams.h"
#include "economy/rewards/RewardsCollector.h"
#include "platform/store/ISettingsStore.h"
#include "services/analytics/events/CollectorAnalytics.h"

namespace brevok::IdleEarning {

bool IdleEarningRewardsCollector::CanCollect(std::span<const project::Rewards::RewardEntityData> rewards) {
    // Required by IsGrantable, but the text is dropped because callers need only yes or no. An
    // empty list passes.
    std::string error;
    for (const auto& reward : rewards) {
        if (!project::Rewards::RewardsCollector::IsGrantable(reward, error)) {
            return false;
        }
    }
    return true;
}

void IdleEarningRewardsCollector::ShowRewardsView(std::vector<project::Rewards::RewardEntityData> rewards,
                                                  ECollectType type, bool withDouble,
                                                  const project::Rewards::LocalizationData& localization,
                                                  std::function<void()> completed) {
    project::Rewards::DoubleRewardsData doubleOffer;
    // The double types do not qualify, so a doubled claim cannot offer another doubling.
    if (withDouble && (type == ECollectType::IDLE || type == ECollectType::INSTANT)) {
        const ECollectType doubleType =
            type == ECollectType::IDLE ? ECollectType::IDLE_DOUBLE : ECollectType::INSTANT_DOUBLE;
        doubleOffer.IsEnabled = true;
        doubleOffer.ResourceType = "idle_earning";
        doubleOffer.ResourceId = "idle_earning";
        doubleOffer.Placement = std::string(DoubleOfferPlacement(type));
        // Keeps its own copy of the rewards, since the offer may be taken after this method has
        // returned. It also holds this, so the collector must outlive the offer.
        doubleOffer.Requested = [this, rewards, doubleType](app::ECostType costType) {
            (void)CollectRewards(rewards, doubleType, costType);
        };
    }
    _view.Show(rewards, {}, doubleOffer, localization, std::move(completed));
}

bool IdleEarningRewardsCollector::CollectRewards(std::span<const project::Rewards::RewardEntityData> rewards,
                                                 ECollectType type, app::ECostType costType) {
    const std::string_view parameter = CollectTypeParameter(type);
    _analytics.TrackItemReceive(parameter, "idle_earning", 0, costType, parameter, 1);
    if (!_collector.CollectRewards(rewards, "idle_earning", parameter, 0, parameter)) {
        return false;
    }
    // With no rewards, this save is what stores the values the caller set beforehand.
    if (rewards.empty()) {
        _store.Save();
    }
    return true;
}

}  // namespace brevok::IdleEarning
