/*
 * Builds a consumable reward from its id text and compares two such rewards by bonus type and
 * amount.
 */
#include "battle/rewards/BaseRewardData.h"

#include <stdexcept>

namespace project::Rewards {

ConsumableRewardData::ConsumableRewardData(std::string_view rewardId, int amount) : _amount(amount) {
    // An unknown id gives an empty optional and ends in the exception, so a finished object holds
    // a parsed type.
    const std::optional<brevok::Bonuses::EBonusType> type = brevok::Bonuses::TryParseBonusType(rewardId);
    if (!type) {
        throw std::invalid_argument("Unknown bonus type '" + std::string(rewardId) +
                                    "'. (Parameter 'rewardId')");
    }
    _bonusType = *type;
}

bool ConsumableRewardData::Equals(const BaseRewardData* other) const {
    if (other == this) {
        return true;
    }
    const auto* same = dynamic_cast<const ConsumableRewardData*>(other);
    // The cast gives null for a null other or another reward class, so both compare unequal.
    return same != nullptr && same->_bonusType == _bonusType && same->_amount == _amount;
}

}  // namespace project::Rewards
