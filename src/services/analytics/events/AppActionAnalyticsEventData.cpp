/*
 * Writes both texts as they stand, so an empty one still appears under its name.
 */
#include "services/analytics/events/AppActionAnalyticsEventData.h"

namespace Dravik::Analytics {

void AppActionAnalyticsEventData::GetData(AnalyticsParameters& data) const {
    data.Set("id", Id);
    data.Set("action", Action);
}

}  // namespace Dravik::Analytics
