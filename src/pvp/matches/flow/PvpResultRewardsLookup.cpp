/*
 * Scans the snapshot in order and throws when nothing matches, so a missing reward cannot pass for
 * a reward of zero; an entry whose amount is 0 is returned normally.
 */
#include "pvp/matches/flow/PvpResultRewardsLookup.h"

#include <algorithm>
#include <cctype>
#include <stdexcept>

namespace brevok::Pvp {

int GetRequiredRewardAmount(const std::vector<project::Rewards::RewardEntityData>& rewards,
                            project::Rewards::ERewardType type, const std::string& id,
                            const std::string& prefix) {
    const auto sameId = [&id](const std::string& other) {
        // The size test must come first: this form of std::equal has no end for the second range
        // and would read past a shorter id.
        return other.size() == id.size() &&
               std::equal(other.begin(), other.end(), id.begin(), [](char a, char b) {
                   return std::tolower(static_cast<unsigned char>(a)) ==
                          std::tolower(static_cast<unsigned char>(b));
               });
    };
    for (const project::Rewards::RewardEntityData& reward : rewards) {
        if (reward.RewardType == type && sameId(reward.RewardId)) {
            return reward.RewardAmount;
        }
    }
    throw std::logic_error(prefix + "reward not found for type=" +
                           project::Rewards::RewardTypeExtensions::MemberName(type) + ", id=" + id);
}

}  // namespace brevok::Pvp
