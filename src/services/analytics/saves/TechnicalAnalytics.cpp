/*
 * Builds a two-field record on the stack for each step and passes its address to TrackEvent for
 * that call.
 */
#include "services/analytics/saves/TechnicalAnalytics.h"

#include "services/analytics/saves/TechnicalEventData.h"

namespace Dravik::Analytics {

void TechnicalAnalytics::TrackTechnicalEvent(std::string_view stepName) {
    TechnicalEventData data(std::string(stepName), _deviceIdentity.IsFirstRunAfterInstall());
    _analytic.TrackEvent(EventName, AnalyticMask(44), &data, true);
}

}  // namespace Dravik::Analytics
