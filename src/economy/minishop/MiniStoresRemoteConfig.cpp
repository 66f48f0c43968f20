/*
 * Fetches one boolean through the shared GetBool helper; the object itself keeps no value, just
 * the storage reference.
 */
#include "economy/minishop/MiniStoresRemoteConfig.h"

#include "app/remote_configs/RemoteConfigsExtensions.h"

namespace brevok::MiniShop {

bool MiniStoresRemoteConfig::StoreOpenMiniInsteadOfAds() const {
    return Quenby::RemoteConfigs::RemoteConfigsExtensions::GetBool(_storage, StoreOpenMiniInsteadOfAdsKey,
                                                                   false);
}

}  // namespace brevok::MiniShop
