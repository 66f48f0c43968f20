// The economy's per-level reward rate, answered by the campaign's meta balance.
#pragma once

#include <string_view>

#include "battle/meta/SoftRateProvider.h"
#include "economy/rewards/RewardSeams.h"
#include "platform/di/Inject.h"

namespace project {

// Adapts the campaign's rate provider to the economy's interface. The container supplies the
// provider by reference, so it must outlive this object, and nothing is cached: each call asks the
// provider again.
class CampaignSoftRate final : public Rewards::ILevelRewardRateProvider {
public:
    using Inject = platform::di::Inject<brevok::Gameplays::SoftRateProvider&>;
    using Interfaces = platform::di::Interfaces<Rewards::ILevelRewardRateProvider>;
    explicit CampaignSoftRate(brevok::Gameplays::SoftRateProvider& rates) : _rates(rates) {}

    [[nodiscard]] float GetRewardRate(std::string_view currencyId, int levelNumber) const override {
        // The economy's interface works in float, so the provider's value is converted here.
        return static_cast<float>(_rates.GetRate(currencyId, levelNumber));
    }

private:
    brevok::Gameplays::SoftRateProvider& _rates;
};

}  // namespace project
