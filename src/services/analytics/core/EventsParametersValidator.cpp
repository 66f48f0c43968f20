/*
 * Strips null entries from a record list in place, keeps the order of the rest and reports how
 * many were removed.
 */
#include "services/analytics/core/EventsParametersValidator.h"

#include <fmt/format.h>

#include "platform/core/Log.h"

namespace Dravik::Analytics {

int EventsParametersValidator::ValidateAndFilterEventData(AnalyticsEventsList& eventsData) {
    int removed = 0;
    // Going backwards, an erase shifts only entries already checked. The test reads i before
    // decrementing it, so an empty list never enters the body.
    for (std::size_t i = eventsData.size(); i-- > 0;) {
        if (eventsData[i] == nullptr) {
            eventsData.erase(eventsData.begin() + static_cast<std::ptrdiff_t>(i));
            ++removed;
        }
    }
    if (removed > 0) {
        platform::Log::Warning(
            "EventsParametersValidator", "ValidateAndFilterEventData",
            fmt::format("There are {} null parameters in event data, which were removed.", removed));
    }
    return removed;
}

}  // namespace Dravik::Analytics
