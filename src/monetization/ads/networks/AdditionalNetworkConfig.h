// One additional ad network's settings: which formats it takes part in, its ad ids per platform,
// whether revenue events of its units are ignored, and whether it may use the device location.
// Ids are settings of the shipped ads config, outside the code.
#pragma once

#include <string>

namespace Dravik::Ads {

struct AdditionalNetworkConfig {
    bool _enabledInEditor = false;
    bool _useInterstitial = false;
    bool _ignoreInterstitialAdRevenueEvents = false;
    std::string _androidInterstitialAdId;
    std::string _iosInterstitialAdId;
    bool _useRewarded = false;
    bool _ignoreRewardAdRevenueEvents = false;
    std::string _androidRewardAdId;
    std::string _iosRewardAdId;
    bool _useBanner = false;
    bool _ignoreBannerAdRevenueEvents = false;
    std::string _androidBannerAdId;
    std::string _iosAdBannerId;
    std::string _androidAppId;
    std::string _iOSAppId;
    bool _useGeoLocation = false;

    [[nodiscard]] bool EnabledInEditor() const { return _enabledInEditor; }
    [[nodiscard]] bool UseInterstitial() const { return _useInterstitial; }
    [[nodiscard]] bool IgnoreInterstitialAdRevenueEvents() const {
        return _ignoreInterstitialAdRevenueEvents;
    }
    [[nodiscard]] const std::string& AndroidInterstitialAdId() const { return _androidInterstitialAdId; }
    [[nodiscard]] const std::string& IosInterstitialAdId() const { return _iosInterstitialAdId; }
    [[nodiscard]] bool UseRewarded() const { return _useRewarded; }
    [[nodiscard]] bool IgnoreRewardAdRevenueEvents() const { return _ignoreRewardAdRevenueEvents; }
    [[nodiscard]] const std::string& AndroidRewardAdId() const { return _androidRewardAdId; }
    [[nodiscard]] const std::string& IosRewardAdId() const { return _iosRewardAdId; }
    [[nodiscard]] bool UseBanner() const { return _useBanner; }
    [[nodiscard]] bool IgnoreBannerAdRevenueEvents() const { return _ignoreBannerAdRevenueEvents; }
    [[nodiscard]] const std::string& AndroidBannerAdId() const { return _androidBannerAdId; }
    [[nodiscard]] const std::string& IosAdBannerId() const { return _iosAdBannerId; }
    [[nodiscard]] const std::string& AndroidAppId() const { return _androidAppId; }
    [[nodiscard]] const std::string& IOSAppId() const { return _iOSAppId; }
    [[nodiscard]] bool UseGeoLocation() const { return _useGeoLocation; }
};

}  // namespace Dravik::Ads
