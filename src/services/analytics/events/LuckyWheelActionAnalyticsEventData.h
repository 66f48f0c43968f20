// One lucky-wheel action, with whatever extra parameters the action carries.
#pragma once

#include <string>

#include "services/analytics/core/BaseAnalyticsEventData.h"

namespace Dravik::Analytics {

class LuckyWheelActionAnalyticsEventData final : public BaseAnalyticsEventData {
public:
    // Writes "action", "tickets", "free_spin", "pity_left", "spins_today", then every entry of
    // ActionParams (assigned, so an entry may replace one of the five).
    void GetData(AnalyticsParameters& data) const override;

    std::string Action;
    int Tickets = 0;
    int IsFreeSpinAvailable = 0;
    int PitySpinsLeft = 0;
    int SpinsToday = 0;
    AnalyticsParameters ActionParams;
};

}  // namespace Dravik::Analytics
