/*
 * Writes the wheel's state, then the action's own parameters.
 */
#include "services/analytics/events/LuckyWheelActionAnalyticsEventData.h"

namespace Dravik::Analytics {

void LuckyWheelActionAnalyticsEventData::GetData(AnalyticsParameters& data) const {
    data.Set("action", Action);
    data.Set("tickets", Tickets);
    data.Set("free_spin", IsFreeSpinAvailable);
    data.Set("pity_left", PitySpinsLeft);
    data.Set("spins_today", SpinsToday);
    // Must stay last: set earlier, an entry sharing a fixed key would lose its value.
    data.SetAll(ActionParams);
}

}  // namespace Dravik::Analytics
