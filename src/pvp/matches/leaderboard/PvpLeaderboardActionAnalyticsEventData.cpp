/*
 * Writes one record's stored values into the analytics parameters under fixed keys, with place as
 * a number and the rest as text.
 */
#include "pvp/matches/leaderboard/PvpLeaderboardActionAnalyticsEventData.h"

#include "services/analytics/core/AnalyticsParameters.h"

namespace brevok::Pvp::Analytics {

void PvpLeaderboardActionAnalyticsEventData::GetData(Dravik::Analytics::AnalyticsParameters& data) const {
    data.Set("action", _action);
    data.Set("league_name", _leagueName);
    data.Set("points", _points);
    data.Set("place", _place);
}

}  // namespace brevok::Pvp::Analytics
