/*
 * Sends one meta-feature step through a stack record.
 */
#include "services/analytics/events/MetaProgressionAnalytics.h"

#include <string>

#include "services/analytics/events/MetaProgressionAnalyticsEventData.h"

namespace Dravik::Analytics {

void MetaProgressionAnalytics::TrackEvent(std::string_view id, std::string_view type, int progress, std::string_view action, int time, int seasonNum) {
    // Progress, time and season number are all plain ints, so a swapped pair would compile
    // unnoticed; the order here must match the record's constructor.
    MetaProgressionAnalyticsEventData data{std::string(id), std::string(type), progress, std::string(action), time,
                                           seasonNum};
    _analytic.TrackEvent("meta_progression", AnalyticMask(44), &data, true);
}

}  // namespace Dravik::Analytics
