/*
 * Packs an app action's id and action into an event record, as owned strings, and passes the
 * record to the analytic.
 */
#include "services/analytics/app_info/AppAnalytics.h"

#include <string>

#include "services/analytics/events/AppActionAnalyticsEventData.h"

namespace Dravik::Analytics {

void AppAnalytics::TrackAppAction(std::string_view id, std::string_view action) {
    AppActionAnalyticsEventData data{std::string(id), std::string(action)};
    _analytic.TrackEvent("app_action", AnalyticMask(44), &data, true);
}

}  // namespace Dravik::Analytics
