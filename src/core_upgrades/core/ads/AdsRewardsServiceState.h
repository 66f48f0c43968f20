// The rewarded-ads state read from the game's rewarded-ads service.
#pragma once

#include "core_upgrades/core/ads/IRewardedAdsState.h"
#include "monetization/ads/rewards/AdsRewardsService.h"
#include "platform/di/Inject.h"

namespace brevok::CoreUpgrades {

// Adapts the rewarded-ads service to the one question the ads-mode choice asks, so the controller
// depends on the interface alone.
class AdsRewardsServiceState final : public IRewardedAdsState {
public:
    using Interfaces = platform::di::Interfaces<IRewardedAdsState>;
    using Inject = platform::di::Inject<Modules::Ads::AdsRewardsService&>;
    explicit AdsRewardsServiceState(Modules::Ads::AdsRewardsService& ads) : _ads(ads) {}

    // Asks the service on every call and caches nothing, so the answer can change between calls.
    [[nodiscard]] bool IsEnabled() const override { return _ads.IsEnabled(); }

private:
    Modules::Ads::AdsRewardsService& _ads;
};

}  // namespace brevok::CoreUpgrades
