/*
 * Reports an opened booster as one received item. The overload that takes a cost kind turns it
 * into its name and forwards to the text overload, so both send the same record shape.
 */
#include "services/analytics/events/BoostersAnalytics.h"

#include <string>

#include "services/analytics/events/ItemReceiveAnalyticsEventData.h"

namespace Dravik::Analytics {

void BoostersAnalytics::CollectAnalytics(std::string_view boosterId, int cost, std::string_view costType,
                                         std::string_view placement) {
    ItemReceiveAnalyticsEventData data{
        std::string(boosterId), "skins_booster", std::string(placement), cost, std::string(costType), 1};
    // 44 is 32 + 8 + 4: LIVEOPS_TELEMETRY, CLOUD and REGIONAL_ANALYTICS.
    _analytic.TrackEvent("item_receive", AnalyticMask(44), &data, true);
}

void BoostersAnalytics::CollectAnalytics(std::string_view boosterId, int cost, app::ECostType costType,
                                         std::string_view placement) {
    CollectAnalytics(boosterId, cost, app::CostTypeExtensions::MemberName(costType), placement);
}

}  // namespace Dravik::Analytics
