/*
 * Gathers the parameters of a record list into the caller's dictionary without clearing it first,
 * so values already there stay unless overwritten.
 */
#include "services/analytics/core/AnalyticsEventsExtensions.h"

namespace Dravik::Analytics {

void AnalyticsEventsExtensions::GetData(AnalyticsEventsView records, AnalyticsParameters& data) {
    for (const IAnalyticsEventData* record : records) {
        if (record != nullptr) {
            record->GetData(data);
        }
    }
}

}  // namespace Dravik::Analytics
