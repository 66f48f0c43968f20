// Stand-in for the campaign's per-level reward rate until the campaign data lands: every rate is 0,
// and the first question logs one warning so a run shows that level-scaled rewards are empty.
#pragma once

#include <string_view>

#include "economy/rewards/RewardSeams.h"
#include "platform/core/Log.h"
#include "platform/di/Inject.h"

namespace project {

class PendingSoftRate final : public Rewards::ILevelRewardRateProvider {
public:
    using Interfaces = platform::di::Interfaces<Rewards::ILevelRewardRateProvider>;
    [[nodiscard]] float GetRewardRate(std::string_view currencyId, int) const override {
        if (!_warned) {
            _warned = true;
            platform::Log::Warning(
                "PendingSoftRate", "GetRewardRate",
                "no per-level rate yet (asked for " + std::string(currencyId) + "); 0 used");
        }
        return 0.0f;
    }

private:
    mutable bool _warned = false;
};

}  // namespace project
