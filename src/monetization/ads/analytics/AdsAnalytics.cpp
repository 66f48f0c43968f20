/*
 * Builds analytics records for ads and sends them to chosen groups of services. The three status
 * methods differ in event name and result and all end in TrackAdAnalyticsEvent, which adds the
 * connection state. Revenue takes its own path, with its own record and one or two sends.
 */
#include "monetization/ads/analytics/AdsAnalytics.h"

#include <string>

#include "monetization/ads/analytics/AdAnalyticsEventData.h"
#include "platform/connectivity/Connectivity.h"
#include "services/analytics/core/Analytic.h"
#include "services/analytics/revenue/AdRevenueAnalyticsEventData.h"

namespace Dravik::Ads {

using Analytics::EAnalytic;

void AdsAnalytics::TrackAdAvailableAnalytic(std::string_view sdkName, EAdType adType, bool available,
                                            std::string_view placement) {
    // Availability travels as a result value: true becomes SUCCESS and false NOT_AVAILABLE, both
    // under the same event name.
    TrackAdAnalyticsEvent(AvailableEvent, sdkName, adType,
                          available ? EAdAction::SUCCESS : EAdAction::NOT_AVAILABLE, placement);
}

void AdsAnalytics::TrackAdStartedAnalytic(std::string_view sdkName, EAdType adType,
                                          std::string_view placement) {
    TrackAdAnalyticsEvent(StartedEvent, sdkName, adType, EAdAction::START, placement);
}

void AdsAnalytics::TrackAdWatchedAnalytic(std::string_view sdkName, EAdType adType, EAdAction action,
                                          std::string_view placement) {
    TrackAdAnalyticsEvent(WatchEvent, sdkName, adType, action, placement);
}

void AdsAnalytics::TrackAdAnalyticsEvent(std::string_view eventName, std::string_view sdkName, EAdType adType,
                                         EAdAction action, std::string_view placement) {
    // The null test comes first, so a missing check gives true without being called.
    const bool connection = _connectivity == nullptr || _connectivity->IsConnected();
    const AdAnalyticsEventData record(adType, action, std::string(sdkName), std::string(placement),
                                      connection);
    // The record is a local passed by address, so it is valid only until this method returns.
    _analytic.TrackEvent(eventName, EAnalytic::REGIONAL_ANALYTICS | EAnalytic::CLOUD, &record, true);
}

void AdsAnalytics::TrackAdvRevenue(const AdRevenueData& data) {
    Analytics::AdRevenueAnalyticsEventData record;
    record.Mediator = data.Mediator;
    record.AdUnitIdentifier = data.AdUnitIdentifier;
    record.NetworkName = data.NetworkName;
    record.NetworkPlacement = data.NetworkPlacement;
    record.AdType = std::string(EAdTypeName(data.AdFormat));
    record.Placement = data.Placement;
    record.Revenue = data.Revenue;
    record.Currency = data.Currency;
    record.Location = data.Location;
    _analytic.TrackAdvRevenue(
        EAnalytic::ATTRIBUTION | EAnalytic::REGIONAL_ANALYTICS | EAnalytic::CLOUD | EAnalytic::SHORT_VIDEO,
        record);
    // A rewarded or interstitial impression is sent twice with the same record, the second time to
    // SOCIAL alone; any other format stops after the first send.
    if (data.AdFormat == EAdType::INTERSTITIAL || data.AdFormat == EAdType::REWARDED) {
        _analytic.TrackAdvRevenue(EAnalytic::SOCIAL, record);
    }
}

}  // namespace Dravik::Ads
