/*
 * Leads every reward item through one conversion: the item's concrete kind is found by cast, its
 * wrapped record is taken out, and the economy's provider parses that record. The granters use the
 * single-item form, while the popup uses the list form built on it. An item that does not convert
 * is skipped, not treated as an error.
 */
#include "quests/game/rewards/QuestsRewardsViewProvider.h"

#include "economy/rewards/RewardSeams.h"
#include "economy/rewards/RewardsEntitiesProvider.h"
#include "quests/game/rewards/TrophyRewardsData.h"
#include "quests/trophy_road/model/TrophyRoadRewardWrapper.h"

namespace brevok::Quests::UI {

namespace {

// The economy's record wrapped by a game item; null for any other item.
const project::Rewards::BaseRewardData* WrappedRecord(
    const Dravik::Quests::TrophyRoad::BaseTrophyRoadRewardData& data) {
    // The returned pointer refers to the record the item holds, so it may be used only while that
    // item is alive. A new reward kind needs its own branch here, or it parses to nothing.
    if (const auto* currency = dynamic_cast<const CurrencyTrophyRewardData*>(&data)) {
        return &currency->RewardData();
    }
    if (const auto* byLevel = dynamic_cast<const CurrencyByLevelTrophyRewardData*>(&data)) {
        return &byLevel->RewardData();
    }
    if (const auto* booster = dynamic_cast<const SkinsBoosterTrophyRewardData*>(&data)) {
        return &booster->RewardData();
    }
    return nullptr;
}

}  // namespace

bool QuestsRewardsViewProvider::TryParseReward(
    const Dravik::Quests::TrophyRoad::BaseTrophyRoadRewardData* data,
    project::Rewards::RewardEntityData& reward) {
    const project::Rewards::BaseRewardData* record = data != nullptr ? WrappedRecord(*data) : nullptr;
    if (record == nullptr) {
        // Clears whatever the caller's record held, so a reused variable cannot carry the previous
        // reward.
        reward = {};
        return false;
    }
    return _rewardsEntitiesProvider.TryParseReward(*record, reward);
}

std::vector<project::Rewards::RewardEntityData> QuestsRewardsViewProvider::ParseRewards(
    const Dravik::Quests::TrophyRoad::TrophyRoadRewardWrapper& wrapper) {
    std::vector<project::Rewards::RewardEntityData> rewards;
    // A wrapper without reward data gives an empty list.
    if (const auto& rewardsData = wrapper.RewardsData()) {
        for (const auto& item : rewardsData->Rewards()) {
            project::Rewards::RewardEntityData reward;
            // Failed items leave no gap: if the second of three fails, the result has two entries,
            // so its indexes need not match the wrapper's.
            if (TryParseReward(item.get(), reward)) {
                rewards.push_back(std::move(reward));
            }
        }
    }
    return rewards;
}

void QuestsRewardsViewProvider::Show(const Dravik::Quests::TrophyRoad::TrophyRoadRewardWrapper& wrapper,
                                     const project::Rewards::GiftBoxData& giftBoxData,
                                     std::function<void()> completed) {
    const std::vector<project::Rewards::RewardEntityData> rewards = ParseRewards(wrapper);
    // The vector converts to a span, which selects the other overload. That span views this local
    // vector and is valid only until this call returns.
    Show(rewards, giftBoxData, std::move(completed));
}

void QuestsRewardsViewProvider::Show(std::span<const project::Rewards::RewardEntityData> rewards,
                                     const project::Rewards::GiftBoxData& giftBoxData,
                                     std::function<void()> completed) {
    _rewardsViewController.Show(rewards, giftBoxData, project::Rewards::DoubleRewardsData{},
                                project::Rewards::LocalizationData{}, std::move(completed));
}

}  // namespace brevok::Quests::UI
