/*
 * Turns three leaderboard moments into analytics events. Opening and reward use the caller's
 * league, while a win reads the player's current one. Each goes through Track, which reads score
 * and place at the time of the call.
 */
#include "pvp/matches/leaderboard/PvpLeaderboardActionAnalyticsHandler.h"

#include "pvp/matches/leaderboard/PvpLeaderboardActionAnalytics.h"
#include "pvp/matches/leaderboard/PvpPlayerLeaderboardController.h"
#include "pvp/matches/leagues/IPvpPlayerScore.h"
#include "pvp/matches/leagues/PvpLeaguesController.h"
#include "pvp/matches/leagues/PvpPlayerLeagueController.h"

namespace brevok::Pvp::Analytics {

void PvpLeaderboardActionAnalyticsHandler::TrackOpen(int league) {
    Track("open", league);
}

void PvpLeaderboardActionAnalyticsHandler::TrackWin() {
    Track("win", _playerLeague.League());
}

void PvpLeaderboardActionAnalyticsHandler::TrackTakeReward(int league) {
    Track("take_reward", league);
}

void PvpLeaderboardActionAnalyticsHandler::Track(std::string_view action, int league) {
    // The league's config is clamped to the configured leagues; without any the name is empty.
    const std::string_view leagueName = _leagues.LeaguesCount() > 0
                                            ? std::string_view(_leagues.GetLeagueConfig(league).LocalizedName)
                                            : std::string_view();
    // The requirement is looked up for league + 1: for league 2, points set the score against what
    // league 3 needs. Place comes from the player's current league even when league names another.
    PvpLeaderboardActionAnalytics::TrackEvent(_analytic, action, leagueName, _score.Amount(),
                                              _leagues.NeedScoreForLeague(league + 1), _leaderboard.Place());
}

}  // namespace brevok::Pvp::Analytics
