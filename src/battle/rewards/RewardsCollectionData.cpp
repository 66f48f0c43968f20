/*
 * Compares reward lists pair by pair and uses that test to keep the current list when an equal one
 * arrives.
 */
#include "battle/rewards/RewardsCollectionData.h"

namespace project::Rewards {

bool RewardsCollectionData::Equals(const RewardDataList& other) const {
    if (other.size() != _rewards.size()) {
        return false;
    }
    for (std::size_t i = 0; i < other.size(); ++i) {
        if (_rewards[i] == nullptr || other[i] == nullptr || !_rewards[i]->Equals(other[i].get())) {
            return false;
        }
    }
    return true;
}

void RewardsCollectionData::SetBalance(RewardDataList rewards) {
    // A list holding a null is unequal even to itself, so it is replaced each time.
    if (!Equals(rewards)) {
        _rewards = std::move(rewards);
    }
}

}  // namespace project::Rewards
