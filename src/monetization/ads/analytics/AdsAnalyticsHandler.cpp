/*
 * Listens to the ads controller and forwards what it reports to the analytics sender. Nothing is
 * forwarded until Initialize has subscribed, and Dispose ends it.
 */
#include "monetization/ads/analytics/AdsAnalyticsHandler.h"

namespace Dravik::Ads {

void AdsAnalyticsHandler::Initialize() {
    // Both callbacks capture this, so the subscriptions must not outlive the handler.
    _subscriptions.Add(_advertisement.VideoAdStatusChanged,
                       [this](EAdType type, EAdAction action, const std::string& placement) {
                           OnVideoAdStatusChanged(type, action, placement);
                       });
    _subscriptions.Add(_advertisement.AdRevenuePaid,
                       [this](const AdRevenueData& data) { _analytics.TrackAdvRevenue(data); });
}

void AdsAnalyticsHandler::OnVideoAdStatusChanged(EAdType type, EAdAction action,
                                                 const std::string& placement) {
    // Asked for at each event, so the record names the adapter reported at that moment.
    const std::string& sdk = _advertisement.AdapterName();
    switch (action) {
        case EAdAction::WATCHED:
        case EAdAction::CANCELED:
        case EAdAction::CLICKED:
        case EAdAction::FAILED:
            _analytics.TrackAdWatchedAnalytic(sdk, type, action, placement);
            break;
        case EAdAction::NOT_AVAILABLE:
        case EAdAction::SUCCESS:
            // The action shrinks to a bool that the sender expands again: NOT_AVAILABLE passes
            // false and goes out as NOT_AVAILABLE.
            _analytics.TrackAdAvailableAnalytic(sdk, type, action == EAdAction::SUCCESS, placement);
            break;
        case EAdAction::START:
            _analytics.TrackAdStartedAnalytic(sdk, type, placement);
            break;
    }
}

}  // namespace Dravik::Ads
