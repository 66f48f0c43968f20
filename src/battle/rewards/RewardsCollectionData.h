// A list of authored rewards, as a stage's reward set holds it. Equal to another list only when
// both exist, have the same length and every pair is equal by the reward's own test (a null element
// makes them unequal). A plain value.
#pragma once

#include <optional>
#include <vector>

#include "battle/rewards/BaseRewardData.h"

namespace project::Rewards {

class RewardsCollectionData {
public:
    RewardsCollectionData() = default;
    explicit RewardsCollectionData(std::vector<RewardDataPtr> rewards) : _rewards(std::move(rewards)) {}

    [[nodiscard]] const std::vector<RewardDataPtr>& Rewards() const { return _rewards; }
    // Appends every reward to list.
    void GetRewards(std::vector<RewardDataPtr>& list) const;
    [[nodiscard]] bool Equals(const std::vector<RewardDataPtr>* rewards) const;
    // Takes rewards unless they equal the current ones (then the current array stays).
    void SetBalance(std::vector<RewardDataPtr> rewards);

private:
    std::vector<RewardDataPtr> _rewards;
};

}  // namespace project::Rewards
