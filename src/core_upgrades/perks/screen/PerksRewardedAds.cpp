/*
 * Forwards both calls to the ads service; Loaded returns the service's own event, so subscriptions
 * land there directly.
 */
#include "core_upgrades/perks/screen/PerksRewardedAds.h"

#include "monetization/ads/rewards/AdsRewardsService.h"

namespace brevok::CoreUpgrades::Perks {

bool PerksRewardedAds::IsAvailable() const {
    return _rewarded.IsAvailable();
}

platform::Event<>& PerksRewardedAds::Loaded() {
    return _rewarded.Loaded;
}

}  // namespace brevok::CoreUpgrades::Perks
