/*
 * Sends one loading time; the record's constructor turns seconds into milliseconds, so 1.5 goes
 * out as 1500 and callers must not convert first.
 */
#include "services/analytics/events/LoadingAnalytics.h"

#include <string>

#include "services/analytics/events/LoadingTimeAnalyticsEventData.h"

namespace Dravik::Analytics {

void LoadingAnalytics::TrackLoadingTime(std::string_view action, float time, std::string_view placement) {
    LoadingTimeAnalyticsEventData data{std::string(action), time, std::string(placement)};
    _analytic.TrackEvent("loading_time", AnalyticMask(12), &data, true);
}

}  // namespace Dravik::Analytics
