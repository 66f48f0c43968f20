/*
 * Reads interstitial settings out of one remote storage, which may be null when the lookup at
 * construction found none. Both methods then fall back instead of failing: the switch to false,
 * the record to a discarded value.
 */
#include "monetization/ads/interstitial/AdsInterstitialsRemoteConfig.h"

#include <string>

#include "app/remote_configs/RemoteConfigsExtensions.h"
#include "platform/core/Log.h"
#include "platform/store/Json.h"

namespace brevok::Modules::Ads {

bool AdsInterstitialsRemoteConfig::ShowInterstitialOnLevelLoad() const {
    return _storage != nullptr && Quenby::RemoteConfigs::RemoteConfigsExtensions::GetBool(
                                      *_storage, ShowInterstitialOnLevelLoadKey, false);
}

nlohmann::json AdsInterstitialsRemoteConfig::Get(std::string_view key) const {
    const std::string text =
        _storage != nullptr ? Quenby::RemoteConfigs::RemoteConfigsExtensions::GetString(*_storage, key) : "";
    // A missing storage arrives here as empty text, which is not valid JSON, so callers have a
    // single failure to test: is_discarded().
    nlohmann::json record = platform::Json::Read<>(text, platform::JsonComments::Refused);
    if (record.is_discarded()) {
        platform::Log::Warning("AdsInterstitialsRemoteConfig", "Get",
                               "the value of '" + std::string(key) + "' is not a JSON record");
    }
    return record;
}

}  // namespace brevok::Modules::Ads
