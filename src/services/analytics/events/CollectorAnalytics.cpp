/*
 * Packs item facts into a stack record that owns copies of the strings and hands its address to
 * Analytic; both receive overloads end in the same send.
 */
#include "services/analytics/events/CollectorAnalytics.h"

#include <string>

#include "services/analytics/events/ItemPreviewAnalyticsEventData.h"
#include "services/analytics/events/ItemReceiveAnalyticsEventData.h"

namespace Dravik::Analytics {

void CollectorAnalytics::TrackItemReceive(std::string_view id, std::string_view type, int cost,
                                          std::string_view costType, std::string_view placement, int amount) {
    // The record takes placement before cost, unlike this method's parameters, so keep the order
    // when editing.
    ItemReceiveAnalyticsEventData data{
        std::string(id), std::string(type), std::string(placement), cost, std::string(costType), amount};
    _analytic.TrackEvent("item_receive", AnalyticMask(44), &data, true);
}

void CollectorAnalytics::TrackItemReceive(std::string_view id, std::string_view type, int cost,
                                          app::ECostType costType, std::string_view placement, int amount) {
    // The member name is text, so this picks the text overload above and does not call itself
    // again.
    TrackItemReceive(id, type, cost, app::CostTypeExtensions::MemberName(costType), placement, amount);
}

void CollectorAnalytics::TrackItemPreview(std::string_view id, std::string_view type,
                                          std::string_view placement) {
    ItemPreviewAnalyticsEventData data{std::string(id), std::string(type), std::string(placement)};
    _analytic.TrackEvent("item_preview", AnalyticMask(44), &data, true);
}

}  // namespace Dravik::Analytics
