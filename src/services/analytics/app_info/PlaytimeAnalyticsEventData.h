// The playtime as a common parameter: "playtime", whole minutes in the foreground over all launches.
#pragma once

#include <cstdint>

#include "services/analytics/core/BaseAnalyticsEventData.h"

namespace Dravik::Analytics {

class PlaytimeAnalyticsEventData final : public BaseAnalyticsEventData {
public:
    explicit PlaytimeAnalyticsEventData(std::int64_t playtimeMinutes) : PlaytimeMinutes(playtimeMinutes) {}
    void GetData(AnalyticsParameters& data) const override { data.Set("playtime", PlaytimeMinutes); }

    std::int64_t PlaytimeMinutes = 0;
};

}  // namespace Dravik::Analytics
