// The opponents' rows of a league: fills or trims the league to ItemsInLeagueCount - 1 opponents,
// then one row each in database order; optionally sorted (score, then last game, both descending,
// stable) and numbered.
#pragma once

#include <vector>

#include "platform/di/Inject.h"
#include "pvp/matches/database/PvpEnemyModel.h"
#include "pvp/matches/leaderboard/PvpLeaderboardItemData.h"

namespace brevok::Pvp {

class PvpEnemiesController;
class PvpLeaguesController;

class PvpLeaderboardController final {
public:
    using Inject =
        platform::di::Inject<const PvpLeaderboardsConfig&, PvpEnemiesController&, PvpLeaguesController&>;
    PvpLeaderboardController(const PvpLeaderboardsConfig& config, PvpEnemiesController& enemies,
                             PvpLeaguesController& leagues)
        : _config(config), _enemies(enemies), _leagues(leagues) {}
    PvpLeaderboardController(const PvpLeaderboardController&) = delete;
    PvpLeaderboardController& operator=(const PvpLeaderboardController&) = delete;

    // Appends the opponents' rows of league to rows (which may already hold the player's row), then
    // sorts and numbers all of rows as asked.
    void GetLeagueData(std::vector<PvpLeaderboardItemData>& rows, int league, bool sort, bool setPlaces);
    // The stable order: TotalScores, then LastGameTime, both descending.
    static void SortRows(std::vector<PvpLeaderboardItemData>& rows);

private:
    const PvpLeaderboardsConfig& _config;
    PvpEnemiesController& _enemies;
    PvpLeaguesController& _leagues;
    std::vector<PvpEnemyModel> _scratch;
};

}  // namespace brevok::Pvp
