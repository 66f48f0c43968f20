// One rank reward of the balance: the rank (or, for cycle rewards, the position in the cycle from 1)
// and the reward it grants. A plain value with field-wise equality.
#pragma once

#include <string>

#include "battle/rewards/ERewardType.h"

namespace brevok::CoreUpgrades {

class CoreUpgradesRewardData {
public:
    CoreUpgradesRewardData() = default;
    CoreUpgradesRewardData(int rank, project::Rewards::ERewardType rewardType, std::string rewardId,
                           int rewardAmount) {
        Setup(rank, rewardType, std::move(rewardId), rewardAmount);
    }

    void Setup(int rank, project::Rewards::ERewardType rewardType, std::string rewardId, int rewardAmount);

    [[nodiscard]] int Rank() const { return _rank; }
    [[nodiscard]] project::Rewards::ERewardType RewardType() const { return _rewardType; }
    [[nodiscard]] const std::string& RewardId() const { return _rewardId; }
    [[nodiscard]] int RewardAmount() const { return _rewardAmount; }

    friend bool operator==(const CoreUpgradesRewardData&, const CoreUpgradesRewardData&) = default;

private:
    int _rank = 0;
    project::Rewards::ERewardType _rewardType = project::Rewards::ERewardType::NONE;
    std::string _rewardId;
    int _rewardAmount = 0;
};

}  // namespace brevok::CoreUpgrades
