// Turns the ads facade's status steps and paid impressions into ads analytics: WATCHED, CANCELED,
// CLICKED and FAILED go out as "video_ads_watch", NOT_AVAILABLE and SUCCESS as
// "video_ads_available", START as "video_ads_started". Eager; main thread only.
#pragma once

#include "monetization/ads/analytics/AdsAnalytics.h"
#include "monetization/ads/core/AdsController.h"
#include "platform/core/Event.h"
#include "platform/di/Hooks.h"
#include "platform/di/Inject.h"

namespace Dravik::Ads {

class AdsAnalyticsHandler final : public platform::di::IInitializable, public platform::di::IDisposable {
public:
    using Inject = platform::di::Inject<AdsController&, AdsAnalytics&>;
    AdsAnalyticsHandler(AdsController& advertisement, AdsAnalytics& analytics)
        : _advertisement(advertisement), _analytics(analytics) {}
    AdsAnalyticsHandler(const AdsAnalyticsHandler&) = delete;
    AdsAnalyticsHandler& operator=(const AdsAnalyticsHandler&) = delete;

    void Initialize() override;
    void Dispose() override { _subscriptions.Clear(); }

private:
    void OnVideoAdStatusChanged(EAdType type, EAdAction action, const std::string& placement);

    AdsController& _advertisement;
    AdsAnalytics& _analytics;
    platform::SubscriptionBag _subscriptions;
};

}  // namespace Dravik::Ads
