/*
 * Writes the stored tester flag into the event parameters, with its key and text form both taken
 * from IdentifierAnalyticsParameters.
 */
#include "services/analytics/app_info/IdentifierAnalyticsEventData.h"

#include "app/info/identifier/IdentifierAnalyticsParameters.h"

namespace Dravik::Analytics {

void IdentifierAnalyticsEventData::GetData(AnalyticsParameters& data) const {
    data.Set(AppInfo::IdentifierAnalyticsParameters::IsTesterKey,
             AppInfo::IdentifierAnalyticsParameters::GetIsTesterValue(_isTester));
}

}  // namespace Dravik::Analytics
