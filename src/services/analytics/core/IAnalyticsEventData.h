// An event record: an object that writes named parameters into a dictionary. Records are plain
// objects owned by the caller; the facade and the wrappers only read them during the call, and a
// wrapper that keeps an event for later keeps a copy of its parameters, never the record.
#pragma once

#include <span>
#include <vector>

#include "services/analytics/core/AnalyticsParameters.h"

namespace Dravik::Analytics {

class IAnalyticsEventData {
public:
    virtual ~IAnalyticsEventData() = default;
    // Writes the record's parameters; records assign, so a later write of a name wins.
    virtual void GetData(AnalyticsParameters& data) const = 0;
};

// The records of one event, caller's first; null entries are dropped by the facade.
using AnalyticsEventsList = std::vector<const IAnalyticsEventData*>;
// A read-only view of the records handed to a wrapper.
using AnalyticsEventsView = std::span<const IAnalyticsEventData* const>;

}  // namespace Dravik::Analytics
