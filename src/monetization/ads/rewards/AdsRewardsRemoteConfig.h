// The rewarded service's remote switch "ads_interstitial_instead_of_rewarded_if_profitable" of the
// "ads" storage (false when absent), read anew at every call.
#pragma once

#include <string_view>

#include "app/remote_configs/RemoteConfigStorageManagers.h"
#include "platform/di/Inject.h"

namespace brevok::Modules::Ads {

class AdsRewardsRemoteConfig final {
public:
    static constexpr std::string_view StorageId = "ads";
    static constexpr std::string_view InterstitialInsteadOfRewardedKey =
        "ads_interstitial_instead_of_rewarded_if_profitable";

    using Inject = platform::di::Inject<Quenby::RemoteConfigs::RemoteConfigStorageManagers*>;
    explicit AdsRewardsRemoteConfig(Quenby::RemoteConfigs::RemoteConfigStorageManagers* storages)
        : _storage(storages != nullptr ? storages->Find(StorageId) : nullptr) {}

    [[nodiscard]] bool IsInterstitialInsteadOfRewardedIfProfitable() const;

private:
    Quenby::RemoteConfigs::RemoteConfigStorageManager* _storage = nullptr;
};

}  // namespace brevok::Modules::Ads
