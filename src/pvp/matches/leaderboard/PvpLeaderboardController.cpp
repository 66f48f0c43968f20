/*
 * Builds the opponents' part of a league table by sizing the league, reading its enemies and
 * appending a row for each. Sorting and numbering then cover the whole vector, including rows the
 * caller put in before.
 */
#include "pvp/matches/leaderboard/PvpLeaderboardController.h"

#include <algorithm>

#include "pvp/matches/database/PvpEnemiesController.h"
#include "pvp/matches/leagues/PvpLeaguesController.h"

namespace brevok::Pvp {

void PvpLeaderboardController::GetLeagueData(std::vector<PvpLeaderboardItemData>& rows, int league, bool sort,
                                             bool setPlaces) {
    // One slot stays free for the player: 10 items mean 9 opponents. Must run before the read
    // below, which would otherwise return the old set.
    _enemies.NormalizeEnemiesCountInLeague(league, _config.ItemsInLeagueCount - 1, true, true);
    // Cleared only after the resize, which can announce a change and re-enter this method on the
    // same scratch vector.
    _scratch.clear();
    _enemies.GetEnemiesInLeague(_scratch, league);
    const int threshold = _leagues.NeedScoreForLeague(league);
    for (const PvpEnemyModel& enemy : _scratch) {
        // Scores is the excess over the league's threshold: 350 with a threshold of 300 gives 50.
        rows.push_back({enemy.Nickname, enemy.Score, league, enemy.Score - threshold, enemy.LastGameTime,
                        ELeaderboardPlayerType::OTHER, -1});
    }
    if (sort) {
        SortRows(rows);
    }
    if (setPlaces) {
        for (std::size_t i = 0; i < rows.size(); ++i) {
            rows[i].Place = static_cast<int>(i);
        }
    }
}

void PvpLeaderboardController::SortRows(std::vector<PvpLeaderboardItemData>& rows) {
    std::stable_sort(rows.begin(), rows.end(),
                     [](const PvpLeaderboardItemData& a, const PvpLeaderboardItemData& b) {
                         if (a.TotalScores != b.TotalScores) {
                             return a.TotalScores > b.TotalScores;
                         }
                         return a.LastGameTime > b.LastGameTime;
                     });
}

}  // namespace brevok::Pvp
