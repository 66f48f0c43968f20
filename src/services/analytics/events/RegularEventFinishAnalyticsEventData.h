// How a regular event ended for the player.
#pragma once

#include <string>

#include "services/analytics/core/BaseAnalyticsEventData.h"

namespace Dravik::Analytics {

class RegularEventFinishAnalyticsEventData final : public BaseAnalyticsEventData {
public:
    RegularEventFinishAnalyticsEventData(int place, std::string reward)
        : _place(place), _reward(std::move(reward)) {}

    void GetData(AnalyticsParameters& data) const override;

private:
    int _place = 0;
    std::string _reward;
};

}  // namespace Dravik::Analytics
