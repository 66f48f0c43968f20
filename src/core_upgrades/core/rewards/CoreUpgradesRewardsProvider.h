// The reward of a rank: listed ranks up to the highest listed one (_maxRank), then the cycle rewards
// repeating for ever (cycle position 1 right after _maxRank, position _cycleSize every _cycleSize
// ranks). The balance is read once, on construction, after the sheet was applied. Main thread.
#pragma once

#include <map>

#include "core_upgrades/core/config/CoreUpgradesRewardData.h"
#include "platform/di/Inject.h"

namespace brevok::CoreUpgrades {

class CoreUpgradesConfigWrapper;

class CoreUpgradesRewardsProvider final {
public:
    using Inject = platform::di::Inject<CoreUpgradesConfigWrapper&>;
    explicit CoreUpgradesRewardsProvider(CoreUpgradesConfigWrapper& config);
    CoreUpgradesRewardsProvider(const CoreUpgradesRewardsProvider&) = delete;
    CoreUpgradesRewardsProvider& operator=(const CoreUpgradesRewardsProvider&) = delete;

    [[nodiscard]] bool IsCycledRank(int rank) const { return rank > _maxRank; }
    // The cycle position of a rank past _maxRank (0 at _maxRank itself).
    [[nodiscard]] int GetCycledRank(int rank) const;
    // False, leaving rewardData as it was, when the rank has no reward.
    bool TryGetRewardData(int rank, CoreUpgradesRewardData& rewardData) const;
    [[nodiscard]] bool HasRewardAtRank(int rank) const;
    [[nodiscard]] int MaxRank() const { return _maxRank; }
    [[nodiscard]] int CycleSize() const { return _cycleSize; }

private:
    [[nodiscard]] const CoreUpgradesRewardData* Find(int rank) const;

    std::map<int, CoreUpgradesRewardData> _cachedRewards;
    std::map<int, CoreUpgradesRewardData> _cachedCycleRewards;
    int _maxRank = 0;
    int _cycleSize = 0;
};

}  // namespace brevok::CoreUpgrades
