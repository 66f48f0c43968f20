/*
 * Builds one tooltip row from a reward's type, id and amount; the overloads for reward objects and
 * records both end here.
 */
#include "economy/rewards/RewardsTooltipsDataProvider.h"

#include <string>

namespace project::Rewards {

Dravik::Tooltips::TooltipData RewardsTooltipsDataProvider::CreateRewardData(ERewardType type,
                                                                            std::string_view id,
                                                                            int amount) const {
    // The incoming amount is a factor for this type, so the payout replaces it before the text is
    // made.
    if (type == ERewardType::CURRENCY_BY_LEVEL) {
        amount = _rates.GetRewardWithFactor(id, _level.AbsoluteLevelNum(), static_cast<float>(amount));
    }
    Dravik::Tooltips::TooltipData data;
    data.Icon = _icons.GetRewardIconSprite(type, id);
    data.Text = std::to_string(amount);
    return data;
}

}  // namespace project::Rewards
