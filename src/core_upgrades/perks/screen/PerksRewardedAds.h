// The perks' view of rewarded ads through AdsRewardsService (IsAvailable, Loaded). One per app;
// main thread.
#pragma once

#include "core_upgrades/perks/screen/IPerksRewardedAds.h"
#include "platform/di/Inject.h"

namespace brevok::Modules::Ads {
class AdsRewardsService;
}

namespace brevok::CoreUpgrades::Perks {

class PerksRewardedAds final : public IPerksRewardedAds {
public:
    using Interfaces = platform::di::Interfaces<IPerksRewardedAds>;
    using Inject = platform::di::Inject<Modules::Ads::AdsRewardsService&>;
    explicit PerksRewardedAds(Modules::Ads::AdsRewardsService& rewarded) : _rewarded(rewarded) {}
    PerksRewardedAds(const PerksRewardedAds&) = delete;
    PerksRewardedAds& operator=(const PerksRewardedAds&) = delete;

    [[nodiscard]] bool IsAvailable() const override;
    [[nodiscard]] platform::Event<>& Loaded() override;

private:
    Modules::Ads::AdsRewardsService& _rewarded;
};

}  // namespace brevok::CoreUpgrades::Perks
