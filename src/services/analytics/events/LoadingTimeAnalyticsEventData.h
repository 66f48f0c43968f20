// How long something took to load, in whole milliseconds.
#pragma once

#include <string>
#include <string_view>

#include "services/analytics/core/BaseAnalyticsEventData.h"

namespace Dravik::Analytics {

class LoadingTimeAnalyticsEventData final : public BaseAnalyticsEventData {
public:
    struct AnalyticsKeys {
        static constexpr std::string_view Action = "action";
        static constexpr std::string_view Time = "time";
        static constexpr std::string_view Placement = "placement";
    };

    // seconds x 1000 is taken in float precision and rounded half to even (1.2345 s gives 1234).
    LoadingTimeAnalyticsEventData(std::string action, float seconds, std::string placement);

    // Writes "action", "time" and, when not empty, "placement".
    void GetData(AnalyticsParameters& data) const override;

    [[nodiscard]] int TimeMilliseconds() const { return _time; }

private:
    std::string _action;
    int _time = 0;
    std::string _placement;
};

}  // namespace Dravik::Analytics
