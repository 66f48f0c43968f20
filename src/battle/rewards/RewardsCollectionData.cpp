#include "battle/rewards/RewardsCollectionData.h"

namespace project::Rewards {

void RewardsCollectionData::GetRewards(std::vector<RewardDataPtr>& list) const {
    list.insert(list.end(), _rewards.begin(), _rewards.end());
}

bool RewardsCollectionData::Equals(const std::vector<RewardDataPtr>* rewards) const {
    if (rewards == nullptr || rewards->size() != _rewards.size()) {
        return false;
    }
    for (std::size_t i = 0; i < _rewards.size(); ++i) {
        if (!_rewards[i] || !(*rewards)[i] || !_rewards[i]->Equals((*rewards)[i].get())) {
            return false;
        }
    }
    return true;
}

void RewardsCollectionData::SetBalance(std::vector<RewardDataPtr> rewards) {
    if (!Equals(&rewards)) {
        _rewards = std::move(rewards);
    }
}

}  // namespace project::Rewards
