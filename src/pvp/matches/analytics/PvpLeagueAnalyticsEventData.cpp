/*
 * Adds the league to an event's parameters as a fixed 32-bit integer, without checking its range.
 */
#include "pvp/matches/analytics/PvpLeagueAnalyticsEventData.h"

#include <cstdint>

namespace brevok::Pvp::Analytics {

void PvpLeagueAnalyticsEventData::GetData(Dravik::Analytics::AnalyticsParameters& data) const {
    data.Set("league", static_cast<std::int32_t>(_league));
}

}  // namespace brevok::Pvp::Analytics
