/*
 * Checks both race flags before reading the start time, so on false the caller's out value is left
 * untouched.
 */
#include "pvp/region_rush/flow/RegionRushSeams.h"

#include "pvp/region_rush/flow/RegionRushProvider.h"

namespace brevok::RegionRush {

bool RegionRushNotificationsSource::TryGetStartStageTime(app::DateTime& out) const {
    if (!_provider.IsSystemActiveAndStarted()) {
        return false;
    }
    out = _provider.StartStageTime();
    return true;
}

}  // namespace brevok::RegionRush
