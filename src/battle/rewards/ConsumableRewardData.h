// A consumable bonus reward: its id is the exact member name of the bonus type.
#pragma once

#include "battle/rewards/BaseRewardData.h"
#include "battle/rewards/EBonusType.h"

namespace project::Rewards {

class ConsumableRewardData final : public BaseRewardData {
public:
    ConsumableRewardData(brevok::Bonuses::EBonusType bonusType, int amount);
    // Throws std::invalid_argument "Unknown bonus type '<id>'." unless id is an exact member name.
    ConsumableRewardData(std::string_view rewardId, int amount);

    [[nodiscard]] brevok::Bonuses::EBonusType BonusType() const { return _bonusType; }
    [[nodiscard]] ERewardType RewardType() const override { return ERewardType::CONSUMABLE; }
    [[nodiscard]] const std::string& RewardId() const override { return _id; }
    [[nodiscard]] int RewardAmount() const override { return _amount; }
    [[nodiscard]] bool Equals(const BaseRewardData* other) const override;
    [[nodiscard]] std::string_view ClassName() const override { return "ConsumableRewardData"; }

private:
    brevok::Bonuses::EBonusType _bonusType;
    int _amount;
    std::string _id;
};

}  // namespace project::Rewards
