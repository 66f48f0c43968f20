// The leaderboard's analytics: "leaderbord_action" (so spelled) with the action, the league's name
// term, "points" as score/needed-for-the-next-league and the player's 0-based place, to the regional
// and cloud back ends (mask 12) with the common parameters. Created on first use; the PvP analytics
// module binds it.
#pragma once

#include <string_view>

#include "platform/di/Inject.h"

namespace Dravik::Analytics {
class Analytic;
}

namespace brevok::Pvp {
class IPvpPlayerScore;
class PvpLeaguesController;
class PvpPlayerLeaderboardController;
class PvpPlayerLeagueController;
}  // namespace brevok::Pvp

namespace brevok::Pvp::Analytics {

class PvpLeaderboardActionAnalyticsHandler final {
public:
    static constexpr std::string_view EventName = "leaderbord_action";

    using Inject = platform::di::Inject<Dravik::Analytics::Analytic&, PvpLeaguesController&,
                                        PvpPlayerLeagueController&, PvpPlayerLeaderboardController&,
                                        IPvpPlayerScore&>;
    PvpLeaderboardActionAnalyticsHandler(Dravik::Analytics::Analytic& analytic, PvpLeaguesController& leagues,
                                         PvpPlayerLeagueController& playerLeague,
                                         PvpPlayerLeaderboardController& leaderboard, IPvpPlayerScore& score)
        : _analytic(analytic),
          _leagues(leagues),
          _playerLeague(playerLeague),
          _leaderboard(leaderboard),
          _score(score) {}
    PvpLeaderboardActionAnalyticsHandler(const PvpLeaderboardActionAnalyticsHandler&) = delete;
    PvpLeaderboardActionAnalyticsHandler& operator=(const PvpLeaderboardActionAnalyticsHandler&) = delete;

    // "open" for the league the leaderboard screen opens on.
    void TrackOpen(int league);
    // "win" for the player's current league, after a PvP win.
    void TrackWin();
    // "take_reward" for the league whose first-place reward was granted.
    void TrackTakeReward(int league);

private:
    void Track(std::string_view action, int league);

    Dravik::Analytics::Analytic& _analytic;
    PvpLeaguesController& _leagues;
    PvpPlayerLeagueController& _playerLeague;
    PvpPlayerLeaderboardController& _leaderboard;
    IPvpPlayerScore& _score;
};

}  // namespace brevok::Pvp::Analytics
