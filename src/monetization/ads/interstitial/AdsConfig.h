// The game's ad pacing balance: the banner's and the interstitials' switches and first levels, the
// cooldown after any ad or skip-currency use, the requests needed before a show and the table of
// the win-count strategy. Shipped values come from configs/game_ads ("adsConfig"); the ads sheet
// replaces them at start-up when its pages are valid. Memory only.
#pragma once

#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

namespace brevok::Modules::Ads {

// One row of the win-count strategy: from WinsCount wins on, interstitials wait Interval seconds.
class AdsDynamicInterstitialData {
public:
    AdsDynamicInterstitialData() = default;
    AdsDynamicInterstitialData(int winsCount, int interval) : _winsCount(winsCount), _interval(interval) {}
    [[nodiscard]] int WinsCount() const { return _winsCount; }
    [[nodiscard]] int Interval() const { return _interval; }
    bool operator==(const AdsDynamicInterstitialData&) const = default;

private:
    int _winsCount = 0;
    int _interval = 0;
};

class AdsConfig {
public:
    [[nodiscard]] bool IsAdsBannerShowEnabled() const { return _isAdsBannerShowEnabled; }
    [[nodiscard]] int AdsBannerShowFromLevel() const { return _adsBannerShowFromLevel; }
    [[nodiscard]] bool IsAdsInterstitialShowEnabled() const { return _isAdsInterstitialShowEnabled; }
    [[nodiscard]] int AdsInterstitialShowFromLevel() const { return _adsInterstitialShowFromLevel; }
    [[nodiscard]] int AdsCooldownAfterShowingAnyAd() const { return _adsCooldownAfterShowingAnyAd; }
    [[nodiscard]] int AdsInterstitialRequestsCount() const { return _adsInterstitialRequestsCount; }
    [[nodiscard]] const std::vector<AdsDynamicInterstitialData>& AdsDynamicInterstitialsData() const {
        return _adsDynamicInterstitialsData;
    }

    // Sets every value but the win-count table.
    void SetBalance(bool bannerEnabled, int bannerFromLevel, bool interstitialEnabled,
                    int interstitialFromLevel, int cooldown, int requestsCount);
    // Replaces the win-count table; rows in any order.
    void SetDynamicInterstitialsBalance(std::vector<AdsDynamicInterstitialData> data);
    // Counts the table's replacements, so a reader that keeps a sorted copy sees a new table.
    [[nodiscard]] int DynamicInterstitialsRevision() const { return _dynamicInterstitialsRevision; }

    // Missing keys keep their defaults; unknown keys and values of the wrong type are logged.
    static AdsConfig Load(const nlohmann::json& record, std::string_view source);

private:
    bool _isAdsBannerShowEnabled = false;
    int _adsBannerShowFromLevel = 0;
    bool _isAdsInterstitialShowEnabled = false;
    int _adsInterstitialShowFromLevel = 0;
    int _adsCooldownAfterShowingAnyAd = 0;
    int _adsInterstitialRequestsCount = 0;
    std::vector<AdsDynamicInterstitialData> _adsDynamicInterstitialsData;
    int _dynamicInterstitialsRevision = 0;
};

}  // namespace brevok::Modules::Ads
