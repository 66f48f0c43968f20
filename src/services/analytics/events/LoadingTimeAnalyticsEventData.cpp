#include "services/analytics/events/LoadingTimeAnalyticsEventData.h"

#include <cmath>

namespace Dravik::Analytics {

LoadingTimeAnalyticsEventData::LoadingTimeAnalyticsEventData(std::string action, float seconds, std::string placement)
    : _action(std::move(action)), _placement(std::move(placement)) {
    // Float on purpose: the reported numbers have always been the float product, ties to even.
    const float milliseconds = seconds * 1000.0f;
    _time = static_cast<int>(std::nearbyint(milliseconds));
}

void LoadingTimeAnalyticsEventData::GetData(AnalyticsParameters& data) const {
    data.Set(AnalyticsKeys::Action, _action);
    data.Set(AnalyticsKeys::Time, _time);
    if (!_placement.empty()) {
        data.Set(AnalyticsKeys::Placement, _placement);
    }
}

}  // namespace Dravik::Analytics
