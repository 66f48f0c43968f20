// The one check an event's record list gets before it goes out: null records are removed.
// Nothing else is limited; an event is never refused.
#pragma once

#include "services/analytics/core/IAnalyticsEventData.h"

namespace Dravik::Analytics {

class EventsParametersValidator {
public:
    // Removes the null records (walking from the back), logs one warning with their count when
    // there were any, and returns the count.
    static int ValidateAndFilterEventData(AnalyticsEventsList& eventsData);
};

}  // namespace Dravik::Analytics
