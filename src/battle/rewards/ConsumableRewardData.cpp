/*
 * Builds consumable rewards from a bonus type or from its name, keeping both forms in step so
 * RewardId can return a reference to stored text.
 */
#include "battle/rewards/ConsumableRewardData.h"

#include <stdexcept>

namespace project::Rewards {

using brevok::Bonuses::BonusTypeExtensions;

ConsumableRewardData::ConsumableRewardData(brevok::Bonuses::EBonusType bonusType, int amount)
    : _bonusType(bonusType), _amount(amount), _id(BonusTypeExtensions::MemberName(bonusType)) {}

ConsumableRewardData::ConsumableRewardData(std::string_view rewardId, int amount) : _amount(amount) {
    if (!BonusTypeExtensions::TryParseExact(rewardId, _bonusType)) {
        throw std::invalid_argument("Unknown bonus type '" + std::string(rewardId) + "'. (rewardId)");
    }
    // Stored only after the parse succeeded, so the id names _bonusType.
    _id = std::string(rewardId);
}

bool ConsumableRewardData::Equals(const BaseRewardData* other) const {
    if (other == this) {
        return true;
    }
    const auto* same = dynamic_cast<const ConsumableRewardData*>(other);
    // The ids are not compared because they follow from the bonus type; a null other or another
    // class fails the cast.
    return same != nullptr && same->_bonusType == _bonusType && same->_amount == _amount;
}

}  // namespace project::Rewards
