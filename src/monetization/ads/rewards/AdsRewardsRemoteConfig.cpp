/*
 * Reads the switch with false as the default; a missing storage gives false as well, which makes
 * the service prefer a real rewarded ad.
 */
#include "monetization/ads/rewards/AdsRewardsRemoteConfig.h"

#include "app/remote_configs/RemoteConfigsExtensions.h"

namespace brevok::Modules::Ads {

bool AdsRewardsRemoteConfig::IsInterstitialInsteadOfRewardedIfProfitable() const {
    return _storage != nullptr && Quenby::RemoteConfigs::RemoteConfigsExtensions::GetBool(
                                      *_storage, InterstitialInsteadOfRewardedKey, false);
}

}  // namespace brevok::Modules::Ads
