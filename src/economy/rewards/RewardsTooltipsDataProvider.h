// A reward as one tooltip row: the reward's icon and its amount in plain decimal text. A
// CURRENCY_BY_LEVEL reward shows what its factor pays at the player's current level.
#pragma once

#include <string_view>

#include "battle/progress/ILevelProvider.h"
#include "battle/rewards/BaseRewardData.h"
#include "battle/rewards/RewardEntityData.h"
#include "economy/rewards/RewardSeams.h"
#include "economy/rewards/ui/RewardsIconsProvider.h"
#include "menu/ui_kit/TooltipData.h"
#include "platform/di/Inject.h"

namespace project::Rewards {

class RewardsTooltipsDataProvider final {
public:
    using Inject = platform::di::Inject<RewardsIconsProvider&, ILevelRewardCalculator&,
                                        brevok::Gameplays::ILevelProvider&>;
    RewardsTooltipsDataProvider(RewardsIconsProvider& icons, ILevelRewardCalculator& rates,
                                brevok::Gameplays::ILevelProvider& level)
        : _icons(icons), _rates(rates), _level(level) {}
    RewardsTooltipsDataProvider(const RewardsTooltipsDataProvider&) = delete;
    RewardsTooltipsDataProvider& operator=(const RewardsTooltipsDataProvider&) = delete;

    // A new row with Icon and Text filled; the icon is empty for a reward without a picture.
    [[nodiscard]] Dravik::Tooltips::TooltipData CreateRewardData(ERewardType type, std::string_view id,
                                                                 int amount) const;
    [[nodiscard]] Dravik::Tooltips::TooltipData CreateRewardData(const BaseRewardData& reward) const {
        return CreateRewardData(reward.RewardType(), reward.RewardId(), reward.RewardAmount());
    }
    [[nodiscard]] Dravik::Tooltips::TooltipData CreateRewardData(const RewardEntityData& reward) const {
        return CreateRewardData(reward.RewardType, reward.RewardId, reward.RewardAmount);
    }

private:
    RewardsIconsProvider& _icons;
    ILevelRewardCalculator& _rates;
    brevok::Gameplays::ILevelProvider& _level;
};

}  // namespace project::Rewards
