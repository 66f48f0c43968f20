/*
 * Raises the timer event before it runs the optional expiry handler.
 */
#include "pvp/region_rush/model/RegionRushEventsProvider.h"

namespace brevok::RegionRush {

void RegionRushEventsProvider::InvokeResetByTimerRequested() {
    ResetTimerRequested.Invoke();
    // Calling an empty std::function throws, and the handler is empty until one is set.
    if (_resetByTimer) {
        _resetByTimer();
    }
}

}  // namespace brevok::RegionRush
