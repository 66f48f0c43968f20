/*
 * Writes which regular event is meant; the start and finish events both use this record for that
 * part.
 */
#include "services/analytics/events/RegularEventAnalyticsEventData.h"

namespace Dravik::Analytics {

void RegularEventAnalyticsEventData::GetData(AnalyticsParameters& data) const {
    data.Set("event_type", ToLowerInvariant(_eventType));
    data.Set("event_league", ToLowerInvariant(_eventLeague));
    data.Set("event_count", _eventCount);
}

}  // namespace Dravik::Analytics
