/*
 * Writes a level step's three values unchanged, setting type and id even when empty.
 */
#include "services/analytics/events/LevelActionAnalyticsEventData.h"

namespace Dravik::Analytics {

void LevelActionAnalyticsEventData::GetData(AnalyticsParameters& data) const {
    data.Set("type", Type);
    data.Set("id", Id);
    data.Set("time", Time);
}

}  // namespace Dravik::Analytics
