// A list of authored rewards; equal to another list only element by element, in order.
#pragma once

#include <memory>
#include <vector>

#include "economy/rewards/BaseRewardData.h"

namespace project::Rewards {

using RewardDataList = std::vector<std::shared_ptr<const BaseRewardData>>;

class RewardsCollectionData {
public:
    RewardsCollectionData() = default;
    explicit RewardsCollectionData(RewardDataList rewards) : _rewards(std::move(rewards)) {}

    [[nodiscard]] const RewardDataList& Rewards() const { return _rewards; }
    // Appends every reward to list.
    void GetRewards(RewardDataList& list) const { list.insert(list.end(), _rewards.begin(), _rewards.end()); }
    // Same length and each pair Equals; a null element makes them unequal.
    [[nodiscard]] bool Equals(const RewardDataList& other) const;
    // Replaces the list unless it Equals the current one.
    void SetBalance(RewardDataList rewards);

private:
    RewardDataList _rewards;
};

}  // namespace project::Rewards
