// A list of authored rewards, as a stage's reward set holds it. Equal to another list only element
// by element, in order, by the reward's own test (a null element makes them unequal). A plain value.
#pragma once

#include <vector>

#include "battle/rewards/BaseRewardData.h"

namespace project::Rewards {

using RewardDataList = std::vector<RewardDataPtr>;

class RewardsCollectionData {
public:
    RewardsCollectionData() = default;
    explicit RewardsCollectionData(RewardDataList rewards) : _rewards(std::move(rewards)) {}

    [[nodiscard]] const RewardDataList& Rewards() const { return _rewards; }
    // Appends every reward to list.
    void GetRewards(RewardDataList& list) const { list.insert(list.end(), _rewards.begin(), _rewards.end()); }
    // Same length and each pair Equals.
    [[nodiscard]] bool Equals(const RewardDataList& other) const;
    // Takes rewards unless they equal the current ones (then the current list stays).
    void SetBalance(RewardDataList rewards);

private:
    RewardDataList _rewards;
};

}  // namespace project::Rewards
