// A step inside a level (tutorials, the send-half switch, abilities, rate-us).
#pragma once

#include <string>

#include "services/analytics/core/BaseAnalyticsEventData.h"

namespace Dravik::Analytics {

class LevelActionAnalyticsEventData final : public BaseAnalyticsEventData {
public:
    LevelActionAnalyticsEventData() = default;
    LevelActionAnalyticsEventData(std::string type, std::string id, int time)
        : Type(std::move(type)), Id(std::move(id)), Time(time) {}

    void GetData(AnalyticsParameters& data) const override;

    std::string Type;
    std::string Id;
    int Time = 0;
};

}  // namespace Dravik::Analytics
