/*
 * Forwards the perks' ad questions to the two ad services, keeping no state of its own; the reward
 * callback is moved on to the rewarded service, whose result is returned unchanged.
 */
#include "core_upgrades/perks/model/PerksAds.h"

#include <utility>

#include "monetization/ads/interstitial/InterstitialService.h"
#include "monetization/ads/rewards/AdsRewardsService.h"

namespace brevok::CoreUpgrades::Perks {

bool PerksAds::IsInterstitialAvailable() const {
    return _interstitials.IsAvailable();
}

bool PerksAds::TryShowRewarded(std::string_view placement, RewardCallback callback) {
    return _rewarded.TryShowRewarded(placement, std::move(callback));
}

}  // namespace brevok::CoreUpgrades::Perks
