// Sends the ads library's analytics: the status events of full-screen ads ("video_ads_available",
// "video_ads_started", "video_ads_watch"; REGIONAL_ANALYTICS | CLOUD with the common parameters,
// each carrying whether the internet is reachable now) and the revenue of paid impressions
// (ATTRIBUTION | REGIONAL_ANALYTICS | CLOUD | SHORT_VIDEO, and SOCIAL for interstitial and rewarded
// ones). Main thread only.
#pragma once

#include <string_view>

#include "monetization/ads/core/AdRevenueData.h"
#include "monetization/ads/core/EAdType.h"
#include "platform/connectivity/Connectivity.h"
#include "platform/di/Inject.h"
#include "services/analytics/core/Analytic.h"

namespace Dravik::Ads {

class AdsAnalytics final {
public:
    static constexpr std::string_view AvailableEvent = "video_ads_available";
    static constexpr std::string_view StartedEvent = "video_ads_started";
    static constexpr std::string_view WatchEvent = "video_ads_watch";

    // Without a connectivity check the internet counts as reachable.
    using Inject = platform::di::Inject<Analytics::Analytic&, platform::ConnectivityCheck*>;
    AdsAnalytics(Analytics::Analytic& analytic, platform::ConnectivityCheck* connectivity)
        : _analytic(analytic), _connectivity(connectivity) {}
    AdsAnalytics(const AdsAnalytics&) = delete;
    AdsAnalytics& operator=(const AdsAnalytics&) = delete;

    void TrackAdAvailableAnalytic(std::string_view sdkName, EAdType adType, bool available,
                                  std::string_view placement);
    void TrackAdStartedAnalytic(std::string_view sdkName, EAdType adType, std::string_view placement);
    void TrackAdWatchedAnalytic(std::string_view sdkName, EAdType adType, EAdAction action,
                                std::string_view placement);
    void TrackAdAnalyticsEvent(std::string_view eventName, std::string_view sdkName, EAdType adType,
                               EAdAction action, std::string_view placement);
    void TrackAdvRevenue(const AdRevenueData& data);

private:
    Analytics::Analytic& _analytic;
    platform::ConnectivityCheck* _connectivity = nullptr;
};

}  // namespace Dravik::Ads
