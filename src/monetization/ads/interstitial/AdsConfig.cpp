/*
 * Fills the pacing balance either from a JSON record through Load or from code through the two
 * setters. Values are stored as given, with no range checks, and the win-count table has a
 * revision that its setter raises.
 */
#include "monetization/ads/interstitial/AdsConfig.h"

#include <string>
#include <utility>

#include <nlohmann/json.hpp>

#include "platform/store/JsonRecordReader.h"

namespace brevok::Modules::Ads {

void AdsConfig::SetBalance(bool bannerEnabled, int bannerFromLevel, bool interstitialEnabled,
                           int interstitialFromLevel, int cooldown, int requestsCount) {
    _isAdsBannerShowEnabled = bannerEnabled;
    _adsBannerShowFromLevel = bannerFromLevel;
    _isAdsInterstitialShowEnabled = interstitialEnabled;
    _adsInterstitialShowFromLevel = interstitialFromLevel;
    _adsCooldownAfterShowingAnyAd = cooldown;
    _adsInterstitialRequestsCount = requestsCount;
}

// The revision rises even when the new table equals the old one. SetBalance leaves it alone, since
// it does not touch the table.
void AdsConfig::SetDynamicInterstitialsBalance(std::vector<AdsDynamicInterstitialData> data) {
    _adsDynamicInterstitialsData = std::move(data);
    ++_dynamicInterstitialsRevision;
}

// Fills the table directly, so a loaded config still has revision 0. A reader that caches the
// table must therefore take its first copy at 0 too, not wait for a rise.
AdsConfig AdsConfig::Load(const nlohmann::json& record, std::string_view source) {
    AdsConfig config;
    platform::JsonRecordReader fields(record, std::string(source), "AdsConfig");
    fields.Read("isAdsBannerShowEnabled", config._isAdsBannerShowEnabled);
    fields.Read("adsBannerShowFromLevel", config._adsBannerShowFromLevel);
    fields.Read("isAdsInterstitialShowEnabled", config._isAdsInterstitialShowEnabled);
    fields.Read("adsInterstitialShowFromLevel", config._adsInterstitialShowFromLevel);
    fields.Read("adsCooldownAfterShowingAnyAd", config._adsCooldownAfterShowingAnyAd);
    fields.Read("adsInterstitialRequestsCount", config._adsInterstitialRequestsCount);
    const nlohmann::json& table = fields.Child("adsDynamicInterstitialsData");
    if (table.is_array()) {
        for (const nlohmann::json& row : table) {
            // Declared inside the loop so that a missing field becomes 0 and not the previous
            // row's value: a row with just winsCount 5 is stored as (5, 0).
            int wins = 0;
            int interval = 0;
            platform::JsonRecordReader rowFields(row, std::string(source) + ": adsDynamicInterstitialsData",
                                                 "AdsConfig");
            rowFields.Read("winsCount", wins);
            rowFields.Read("interval", interval);
            config._adsDynamicInterstitialsData.emplace_back(wins, interval);
        }
    } else if (!table.is_null()) {
        // A null table is accepted silently and leaves the list empty; another non-list value
        // gives the same empty list with a warning.
        fields.Warn("'adsDynamicInterstitialsData' must be a list; the table stays empty");
    }
    return config;
}

}  // namespace brevok::Modules::Ads
