// The base of every event record. ToString lists the record's parameters, one per line, for logs.
#pragma once

#include <string>

#include "services/analytics/core/IAnalyticsEventData.h"

namespace Dravik::Analytics {

class BaseAnalyticsEventData : public IAnalyticsEventData {
public:
    // One line per parameter: a tab, the name, ": ", the value's text and a line break.
    [[nodiscard]] virtual std::string ToString() const;
};

}  // namespace Dravik::Analytics
