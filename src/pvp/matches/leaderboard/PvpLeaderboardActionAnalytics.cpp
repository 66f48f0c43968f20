/*
 * Packs one leaderboard action into an event record and hands it to the analytics service under
 * the handler's event name. Score and requirement are joined into one text, so 45 of 200 travels
 * as "45/200".
 */
#include "pvp/matches/leaderboard/PvpLeaderboardActionAnalytics.h"

#include <fmt/format.h>

#include "pvp/matches/leaderboard/PvpLeaderboardActionAnalyticsEventData.h"
#include "pvp/matches/leaderboard/PvpLeaderboardActionAnalyticsHandler.h"
#include "services/analytics/core/Analytic.h"

namespace brevok::Pvp::Analytics {

void PvpLeaderboardActionAnalytics::TrackEvent(Dravik::Analytics::Analytic& analytic, std::string_view action,
                                               std::string_view leagueName, int score, int required,
                                               int place) {
    const PvpLeaderboardActionAnalyticsEventData data{std::string(action), std::string(leagueName),
                                                      fmt::format("{}/{}", score, required), place};
    // data is a local passed by address, so the pointer is good only until this function returns.
    analytic.TrackEvent(PvpLeaderboardActionAnalyticsHandler::EventName, Dravik::Analytics::AnalyticMask(12),
                        &data, true);
}

}  // namespace brevok::Pvp::Analytics
