/*
 * Sends the start and the finish of a regular event, describing the event with the same record in
 * both so that their shared keys match.
 */
#include "services/analytics/events/RegularEventsAnalytics.h"

#include <string>

#include "services/analytics/events/RegularEventAnalyticsEventData.h"
#include "services/analytics/events/RegularEventFinishAnalyticsEventData.h"

namespace Dravik::Analytics {

void RegularEventsAnalytics::TrackEventStart(std::string_view eventType, std::string_view eventLeague, int eventCount) {
    RegularEventAnalyticsEventData data{std::string(eventType), std::string(eventLeague), eventCount};
    _analytic.TrackEvent("regular_event_start", AnalyticMask(12), &data, true);
}

void RegularEventsAnalytics::TrackEventFinish(std::string_view eventType, std::string_view eventLeague, int eventCount, int place, std::string_view reward) {
    RegularEventAnalyticsEventData event{std::string(eventType), std::string(eventLeague), eventCount};
    RegularEventFinishAnalyticsEventData finish{place, std::string(reward)};
    // Two records form one event: the first gives event_type, event_league and event_count, the
    // second place and reward. No key is in both, so neither overwrites the other.
    _analytic.TrackEvent("regular_event_finish", AnalyticMask(12), {&event, &finish});
}

}  // namespace Dravik::Analytics
