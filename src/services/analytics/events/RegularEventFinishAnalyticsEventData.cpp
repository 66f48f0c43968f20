/*
 * Writes only place and reward; the event itself is described by a separate record.
 */
#include "services/analytics/events/RegularEventFinishAnalyticsEventData.h"

namespace Dravik::Analytics {

void RegularEventFinishAnalyticsEventData::GetData(AnalyticsParameters& data) const {
    data.Set("place", _place);
    data.Set("reward", _reward);
}

}  // namespace Dravik::Analytics
