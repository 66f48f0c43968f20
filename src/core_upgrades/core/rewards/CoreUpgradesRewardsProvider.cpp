/*
 * Answers which reward a rank gives by copying the config's two lists into maps keyed by rank;
 * both public lookups go through Find, which searches one map by the rank itself or, past
 * _maxRank, the other by cycle position.
 */
#include "core_upgrades/core/rewards/CoreUpgradesRewardsProvider.h"

#include <algorithm>

#include "core_upgrades/core/StageMath.h"
#include "core_upgrades/core/config/CoreUpgradesConfigWrapper.h"

namespace brevok::CoreUpgrades {

CoreUpgradesRewardsProvider::CoreUpgradesRewardsProvider(CoreUpgradesConfigWrapper& config) {
    for (const CoreUpgradesRewardData& reward : config.Rewards()) {
        // emplace keeps the first reward of a rank that is listed twice; a later one is dropped.
        _cachedRewards.emplace(reward.Rank(), reward);
        _maxRank = std::max(_maxRank, reward.Rank());
    }
    for (const CoreUpgradesRewardData& reward : config.CycleRewards()) {
        _cachedCycleRewards.emplace(reward.Rank(), reward);
        _cycleSize = std::max(_cycleSize, reward.Rank());
    }
}

int CoreUpgradesRewardsProvider::GetCycledRank(int rank) const {
    const int distance = rank - _maxRank;
    const int position = Rem(distance, _cycleSize);
    if (position != 0) {
        return position;
    }
    // With _maxRank 10 and _cycleSize 5, rank 12 gives 2 above; rank 15 has remainder 0 and a full
    // cycle behind it, so 5; rank 10 gives 0.
    return Div(distance, _cycleSize) >= 1 ? _cycleSize : 0;
}

const CoreUpgradesRewardData* CoreUpgradesRewardsProvider::Find(int rank) const {
    const auto& rewards = IsCycledRank(rank) ? _cachedCycleRewards : _cachedRewards;
    const int key = IsCycledRank(rank) ? GetCycledRank(rank) : rank;
    const auto it = rewards.find(key);
    return it != rewards.end() ? &it->second : nullptr;
}

bool CoreUpgradesRewardsProvider::TryGetRewardData(int rank, CoreUpgradesRewardData& rewardData) const {
    const CoreUpgradesRewardData* found = Find(rank);
    if (found == nullptr) {
        return false;
    }
    rewardData = *found;
    return true;
}

bool CoreUpgradesRewardsProvider::HasRewardAtRank(int rank) const {
    return Find(rank) != nullptr;
}

}  // namespace brevok::CoreUpgrades
