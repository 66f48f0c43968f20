/*
 * Maps one ad impression to the short-video SDK's property list and sends it through Guarded,
 * whose result is dropped. The mediator name is translated on the way, and the text properties
 * taken from the event data are views, so that data must outlive the call.
 */
#include "services/analytics/wrappers/ShortVideoAnalyticsWrapper.h"

#include "services/analytics/revenue/AdRevenueAnalyticsEventData.h"

namespace Dravik::Analytics {

using platform::ShortVideoSdk;

ShortVideoAnalyticsWrapper::ShortVideoAnalyticsWrapper(IShortVideoSdkInitializer& sdkInitializer,
                                                       ShortVideoSdk& sdk)
    : BaseAnalyticsWrapper(EAnalytic::SHORT_VIDEO, "ShortVideoAnalyticsWrapper", sdkInitializer), _sdk(sdk) {}

void ShortVideoAnalyticsWrapper::TrackAdvRevenueInternal(const AdRevenueAnalyticsEventData& eventData) {
    // Only an exact match is translated: "ads_mediation" becomes the SDK's identifier, while
    // "Ads_Mediation" would go out as it is.
    std::string_view mediator = eventData.Mediator;
    if (mediator == AdsMediationMediatorName) {
        mediator = ShortVideoSdk::AdsMediationIdentifier;
    }
    const ShortVideoSdk::Property properties[] = {
        {"device_ad_mediation_platform", mediator},
        {"revenue", eventData.Revenue},
        {"country_code", std::string_view(eventData.Location)},
        {"network_name", std::string_view(eventData.NetworkName)},
        {"ad_format", std::string_view(eventData.AdType)},
        {"ad_unit_id", std::string_view(eventData.AdUnitIdentifier)},
        {"placement", std::string_view(eventData.Placement)},
        {"network_placement", std::string_view(eventData.NetworkPlacement)},
    };
    Guarded("TrackAdvRevenueInternal", [&] { return _sdk.TrackAdRevenue(properties, ""); });
}

}  // namespace Dravik::Analytics
