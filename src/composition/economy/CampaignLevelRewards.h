// The economy's level-scaled rewards, computed by the campaign's meta balance.
#pragma once

#include <string_view>

#include "battle/meta/SoftByLevelRewardCalculator.h"
#include "economy/rewards/RewardSeams.h"
#include "platform/di/Inject.h"

namespace project {

// Lets the economy ask for level-scaled rewards without depending on the battle code. The
// container injects the campaign's calculator and exposes this class under the economy's
// interface, and each request is passed on unchanged, so rounding and unknown currencies are
// handled by the calculator.
class CampaignLevelRewards final : public Rewards::ILevelRewardCalculator {
public:
    using Inject = platform::di::Inject<brevok::Gameplays::SoftByLevelRewardCalculator&>;
    using Interfaces = platform::di::Interfaces<Rewards::ILevelRewardCalculator>;
    explicit CampaignLevelRewards(brevok::Gameplays::SoftByLevelRewardCalculator& calculator)
        : _calculator(calculator) {}

    [[nodiscard]] int GetRewardWithFactor(std::string_view currencyId, int levelNumber,
                                          float factor) const override {
        return _calculator.GetRewardWithFactor(currencyId, levelNumber, factor);
    }

private:
    // Borrowed, not owned: the calculator has to outlive this adapter.
    brevok::Gameplays::SoftByLevelRewardCalculator& _calculator;
};

}  // namespace project
