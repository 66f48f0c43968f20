/*
 * Wraps one level step in a record that lives on the stack for the length of the send, with its
 * strings copied.
 */
#include "services/analytics/events/LevelActionAnalytics.h"

#include <string>

#include "services/analytics/events/LevelActionAnalyticsEventData.h"

namespace Dravik::Analytics {

void LevelActionAnalytics::TrackEvent(std::string_view type, std::string_view id, int time) {
    LevelActionAnalyticsEventData data{std::string(type), std::string(id), time};
    _analytic.TrackEvent("level_action", AnalyticMask(36), &data, true);
}

}  // namespace Dravik::Analytics
