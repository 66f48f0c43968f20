// A source of common parameters: records that the facade appends to every event sent with common
// data, after the event's own records.
#pragma once

#include "services/analytics/core/IAnalyticsEventData.h"

namespace Dravik::Analytics {

class ICommonEventsDataProvider {
public:
    virtual ~ICommonEventsDataProvider() = default;
    // Appends zero or more records that stay valid until the next call on this provider; true when
    // something was appended (the result is informative only).
    virtual bool TryAddEventsData(AnalyticsEventsList& eventsData) = 0;
};

}  // namespace Dravik::Analytics
