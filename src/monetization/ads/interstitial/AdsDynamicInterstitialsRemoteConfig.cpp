/*
 * Answers the dynamic-interstitial switch from the storage looked up at construction. A null
 * storage short-circuits to false, the same answer as an absent key.
 */
#include "monetization/ads/interstitial/AdsDynamicInterstitialsRemoteConfig.h"

#include "app/remote_configs/RemoteConfigsExtensions.h"

namespace brevok::Modules::Ads {

bool AdsDynamicInterstitialsRemoteConfig::IsDynamicInterstitialAvailable() const {
    return _storage != nullptr && Quenby::RemoteConfigs::RemoteConfigsExtensions::GetBool(
                                      *_storage, IsDynamicInterstitialAvailableKey, false);
}

}  // namespace brevok::Modules::Ads
