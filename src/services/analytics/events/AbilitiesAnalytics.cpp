/*
 * Packs an ability use into a single record and passes it to the facade under a fixed event name.
 */
#include "services/analytics/events/AbilitiesAnalytics.h"

#include <string>

#include "services/analytics/events/LevelActionAnalyticsEventData.h"

namespace Dravik::Analytics {

void AbilitiesAnalytics::TrackUseEvent(std::string_view type, std::string_view activatorId, std::string_view abilityId, int timeSinceLevelStart) {
    LevelActionAnalyticsEventData data{std::string(type), std::string(activatorId) + "/" + std::string(abilityId),
                                       timeSinceLevelStart};
    // 36 is 32 + 4, LIVEOPS_TELEMETRY and REGIONAL_ANALYTICS. The record is a local, so its
    // address is good only during this call.
    _analytic.TrackEvent("level_action", AnalyticMask(36), &data, true);
}

}  // namespace Dravik::Analytics
