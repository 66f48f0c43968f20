// What a game mode's win screen needs of the mode: its rewards, granted when the screen shows, and
// the multiply offer on the soft part of them.
#pragma once

#include <string_view>
#include <vector>

#include "app/types/ECostType.h"
#include "battle/rewards/RewardEntityData.h"

namespace brevok::Menu {

class IWinScreenController {
public:
    virtual ~IWinScreenController() = default;
    [[nodiscard]] virtual const std::vector<project::Rewards::RewardEntityData>& CurrentLevelRewards()
        const = 0;
    [[nodiscard]] virtual bool IsLastStageOnLevel() const = 0;
    // Grants the rewards and reports the level's finish; called when the win view starts showing.
    virtual void ShowStarted() = 0;
    // Reports the rewards shown; called when the win view starts hiding.
    virtual void HideStarted() = 0;
    [[nodiscard]] virtual int GetRewardMultiplier() const = 0;
    // Grants the reward's amount times the multiplier on top of what was granted on show.
    virtual void ApplyMultipliedReward(project::Rewards::ERewardType rewardType, std::string_view currencyId,
                                       app::ECostType costType, int cost) = 0;
    // The amount of the first reward of that type and id (ignoring case); 0 when none.
    [[nodiscard]] virtual int GetLevelReward(project::Rewards::ERewardType rewardType,
                                             std::string_view currencyId) const = 0;
    [[nodiscard]] virtual bool ShowMultiplyContainer() const = 0;
};

}  // namespace brevok::Menu
