// The interstitial request's remote values in the "ads" storage: whether a level's end files an
// interstitial request ("ads_show_interstitial_on_level_load", false when absent), and any key's
// text read as a JSON record. Read anew at every call.
#pragma once

#include <string_view>

#include <nlohmann/json.hpp>

#include "app/remote_configs/RemoteConfigStorageManagers.h"
#include "platform/di/Inject.h"

namespace brevok::Modules::Ads {

class AdsInterstitialsRemoteConfig final {
public:
    static constexpr std::string_view StorageId = "ads";
    static constexpr std::string_view ShowInterstitialOnLevelLoadKey = "ads_show_interstitial_on_level_load";

    using Inject = platform::di::Inject<Quenby::RemoteConfigs::RemoteConfigStorageManagers*>;
    explicit AdsInterstitialsRemoteConfig(Quenby::RemoteConfigs::RemoteConfigStorageManagers* storages)
        : _storage(storages != nullptr ? storages->Find(StorageId) : nullptr) {}

    [[nodiscard]] bool ShowInterstitialOnLevelLoad() const;
    // The key's text parsed as JSON; a discarded value (logged) when it is missing or not JSON.
    [[nodiscard]] nlohmann::json Get(std::string_view key) const;

private:
    Quenby::RemoteConfigs::RemoteConfigStorageManager* _storage = nullptr;
};

}  // namespace brevok::Modules::Ads
