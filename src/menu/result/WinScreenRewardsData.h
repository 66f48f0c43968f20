// The result of a won campaign level as its win screen shows it: which level, the offer to
// multiply and the stage rewards with the names the grant is reported under. Plain values.
#pragma once

#include <cstdint>
#include <limits>
#include <string>
#include <string_view>
#include <vector>

#include "battle/rewards/RewardEntityData.h"

namespace brevok::Menu {

struct WinScreenRewardsData {
    struct ProgressData {
        int CompletedLevelNumber = 0;
        bool IsLastStageOnLevel = false;
    };
    struct MultiplyData {
        int MultiplyAvailabilityLevelNumber = 0;
        int RewardMultiplier = 1;
        std::string MultiplyResourceType;
        std::string MultiplyResourceId;

        // base x multiplier, computed wide; false when the product is negative or does not fit a
        // reward's amount (a hostile multiplier), and then nothing may be multiplied.
        [[nodiscard]] static bool TryMultiply(int base, int multiplier, int& product) {
            const std::int64_t wide = std::int64_t{base} * multiplier;
            product = 0;
            if (wide < 0 || wide > std::numeric_limits<int>::max()) {
                return false;
            }
            product = static_cast<int>(wide);
            return true;
        }
    };

    // The amount of the level reward of type and id; 0, with a warning for owner, when there is none.
    [[nodiscard]] int LevelReward(project::Rewards::ERewardType type, std::string_view id,
                                  std::string_view owner) const;
    // Whether the win screen offers to multiply the Soft reward softId: rewarded ads on, a Soft
    // reward, the level at showFromLevel or past it, and a product a reward can hold.
    [[nodiscard]] bool OffersSoftMultiply(bool adsEnabled, int showFromLevel, std::string_view softId,
                                          std::string_view owner) const;
    // Multiplies the level reward of type and id in place and gives the new amount; false, with an
    // error for owner and nothing changed, when the product is past what a reward holds.
    [[nodiscard]] bool TryMultiplyLevelReward(project::Rewards::ERewardType type, std::string_view id,
                                              std::string_view owner, int& multiplied);

    ProgressData Progress;
    MultiplyData Multiply;
    std::vector<project::Rewards::RewardEntityData> Rewards;
    std::string ResourceType;
    std::string ResourceId;
    int ResourceAmount = 0;
    std::string Placement;
};

}  // namespace brevok::Menu
