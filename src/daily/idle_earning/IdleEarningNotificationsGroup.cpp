/*
 * Decides whether a reminder may be planned for a given moment, from the last claim time and the
 * storage cap.
 */
#include "daily/idle_earning/IdleEarningNotificationsGroup.h"

#include "daily/idle_earning/IdleEarningAvailableStateProvider.h"
#include "daily/idle_earning/IdleEarningRewardsConfigs.h"
#include "daily/idle_earning/IdleTimeCounter.h"

namespace brevok::IdleEarning {

bool IdleEarningNotificationsGroup::IsCanBeScheduled(const app::DateTime& time) const {
    if (!_available.IsAvailableState()) {
        return false;
    }
    // The cast comes first so that the whole product is 64-bit; 720 minutes give 43200 seconds
    // before the tick factor.
    const std::int64_t full = static_cast<std::int64_t>(_configs.IdleRewardConfig().MaxIdleTime()) * 60 *
                              app::DateTime::TicksPerSecond;
    app::DateTime filled = _counter.LastClaimTime();
    if (!filled.TryAddTicks(full, filled)) {
        return false;
    }
    return time > filled;
}

}  // namespace brevok::IdleEarning
