// Sends "regular_event_start" and "regular_event_finish" (mask 12) with common data.
#pragma once

#include <string_view>

#include "platform/di/Inject.h"
#include "services/analytics/core/Analytic.h"

namespace Dravik::Analytics {

class RegularEventsAnalytics final {
public:
    using Inject = platform::di::Inject<Analytic&>;
    explicit RegularEventsAnalytics(Analytic& analytic) : _analytic(analytic) {}

    // The player entered a regular event.
    void TrackEventStart(std::string_view eventType, std::string_view eventLeague, int eventCount);
    // The event ended with the player's place and reward.
    void TrackEventFinish(std::string_view eventType, std::string_view eventLeague, int eventCount, int place, std::string_view reward);

private:
    Analytic& _analytic;
};

}  // namespace Dravik::Analytics
