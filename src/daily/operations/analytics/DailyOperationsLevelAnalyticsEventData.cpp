/*
 * Copies both stored ids into the event's parameters under the header's names; an empty id is
 * passed on as it is.
 */
#include "daily/operations/analytics/DailyOperationsLevelAnalyticsEventData.h"

namespace brevok::App::DailyOperations::Analytics {

void DailyOperationsLevelAnalyticsEventData::GetData(Dravik::Analytics::AnalyticsParameters& data) const {
    data.Set(modifier_id, _modifierId);
    data.Set(objective_id, _objectiveId);
}

}  // namespace brevok::App::DailyOperations::Analytics
