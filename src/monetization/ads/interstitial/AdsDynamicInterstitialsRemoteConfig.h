// The remote switch "ads_is_dynamic_interstitial_available" of the "ads" storage (false when
// absent): the win-count strategy instead of the level one. Read anew at every call.
#pragma once

#include <string_view>

#include "app/remote_configs/RemoteConfigStorageManagers.h"
#include "platform/di/Inject.h"

namespace brevok::Modules::Ads {

class AdsDynamicInterstitialsRemoteConfig final {
public:
    static constexpr std::string_view StorageId = "ads";
    static constexpr std::string_view IsDynamicInterstitialAvailableKey =
        "ads_is_dynamic_interstitial_available";

    using Inject = platform::di::Inject<Quenby::RemoteConfigs::RemoteConfigStorageManagers*>;
    explicit AdsDynamicInterstitialsRemoteConfig(Quenby::RemoteConfigs::RemoteConfigStorageManagers* storages)
        : _storage(storages != nullptr ? storages->Find(StorageId) : nullptr) {}

    [[nodiscard]] bool IsDynamicInterstitialAvailable() const;

private:
    Quenby::RemoteConfigs::RemoteConfigStorageManager* _storage = nullptr;
};

}  // namespace brevok::Modules::Ads
