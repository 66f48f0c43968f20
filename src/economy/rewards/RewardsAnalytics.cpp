/*
 * Sums the skin cards of a granted list per skin and passes the totals to the skins service in one
 * call, or makes no call when nothing qualifies.
 */
#include "economy/rewards/RewardsAnalytics.h"

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

namespace project::Rewards {

void RewardsAnalytics::TrackAllSkinsFragments(std::span<const RewardEntityData> rewards) {
    std::vector<std::pair<std::string, int>> cards;
    for (const RewardEntityData& reward : rewards) {
        const bool card =
            reward.RewardType == ERewardType::SKIN || reward.RewardType == ERewardType::SKIN_FRAGMENTS;
        if (!card || reward.RewardAmount <= 0 || !_skins.HasSkin(reward.RewardId)) {
            continue;
        }
        // A linear search over a vector keeps skins in the order they first appear, which a map
        // would lose. Fragments of A 3, B 1, A 2 are reported as A 5, B 1.
        auto entry = std::find_if(cards.begin(), cards.end(),
                                  [&](const auto& pair) { return pair.first == reward.RewardId; });
        if (entry == cards.end()) {
            cards.emplace_back(reward.RewardId, reward.RewardAmount);
        } else {
            entry->second += reward.RewardAmount;
        }
    }
    if (!cards.empty()) {
        _skins.TrackCardsEarned(cards);
    }
}

}  // namespace project::Rewards
