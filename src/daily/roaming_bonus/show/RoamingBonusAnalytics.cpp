/*
 * Turns each reported step into one analytics event, reading the show count and the start time
 * afresh at the moment of the call.
 */
#include "daily/roaming_bonus/show/RoamingBonusAnalytics.h"

#include <limits>

#include "app/info/IDateTimeProvider.h"
#include "daily/roaming_bonus/state/RoamingBonusDailyShowTracker.h"
#include "daily/roaming_bonus/state/RoamingBonusTimeService.h"
#include "services/analytics/events/MetaProgressionAnalytics.h"

namespace brevok::RoamingBonus {

app::DateTime RoamingBonusAnalytics::GetLastStartShowTime() const {
    return _time.LastStartShowTime();
}

void RoamingBonusAnalytics::TrackMetaProgressionEvent(std::string_view action) {
    // Whole division drops the part second, so 2.9 s gives 2.
    const std::int64_t seconds =
        (_dateTime.Now().Ticks() - GetLastStartShowTime().Ticks()) / app::DateTime::TicksPerSecond;
    // Clamping before the cast keeps a huge gap in range: 3000000000 s is sent as 2147483647.
    const int time = static_cast<int>(
        std::clamp<std::int64_t>(seconds, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
    _analytics.TrackEvent(Id, Id, _tracker.DailyShownCount(), action, time, 0);
}

}  // namespace brevok::RoamingBonus
