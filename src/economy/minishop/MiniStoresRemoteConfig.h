// The "store" remote storage as the mini popups read it: whether to open a popup instead of offering
// a rewarded ad ("store_open_mini_instead_of_ads", false when absent), read at every call.
#pragma once

#include <string_view>

#include "platform/di/Inject.h"

namespace Quenby::RemoteConfigs {
class RemoteConfigStorageManager;
}

namespace brevok::MiniShop {

class MiniStoresRemoteConfig final {
public:
    static constexpr std::string_view StoreOpenMiniInsteadOfAdsKey = "store_open_mini_instead_of_ads";

    using Inject =
        platform::di::Inject<platform::di::Id<"store", Quenby::RemoteConfigs::RemoteConfigStorageManager&>>;
    explicit MiniStoresRemoteConfig(Quenby::RemoteConfigs::RemoteConfigStorageManager& storage)
        : _storage(storage) {}
    MiniStoresRemoteConfig(const MiniStoresRemoteConfig&) = delete;
    MiniStoresRemoteConfig& operator=(const MiniStoresRemoteConfig&) = delete;

    [[nodiscard]] bool StoreOpenMiniInsteadOfAds() const;

private:
    Quenby::RemoteConfigs::RemoteConfigStorageManager& _storage;
};

}  // namespace brevok::MiniShop
