/*
 * Ranks the player in the current league and announces when that rank moves. Events from
 * availability, score, opponents and league lead to CheckPlace, which rebuilds the table, finds
 * the player's row and compares its index with the stored place. Row requests from outside use the
 * same building path but leave the stored place alone. Initialize must run before Place means
 * anything, and Dispose ends the updates.
 */
#include "pvp/matches/leaderboard/PvpPlayerLeaderboardController.h"

#include "pvp/matches/config/IPvpAvailability.h"
#include "pvp/matches/database/PvpEnemiesController.h"
#include "pvp/matches/database/PvpEnemiesGamesSimulator.h"
#include "pvp/matches/leaderboard/PvpLeaderboardController.h"
#include "pvp/matches/leagues/IPvpPlayerScore.h"
#include "pvp/matches/leagues/PvpPlayerDataController.h"
#include "pvp/matches/leagues/PvpPlayerLeagueController.h"

namespace brevok::Pvp {

PvpPlayerLeaderboardController::PvpPlayerLeaderboardController(
    IPvpAvailability& availability, IPvpPlayerScore& score, PvpEnemiesGamesSimulator& simulator,
    PvpEnemiesController& enemies, PvpPlayerLeagueController& playerLeague, PvpPlayerDataController& player,
    PvpLeaderboardController& leaderboard)
    : _availability(availability),
      _score(score),
      _simulator(simulator),
      _enemies(enemies),
      _playerLeague(playerLeague),
      _player(player),
      _leaderboard(leaderboard) {}

void PvpPlayerLeaderboardController::Initialize() {
    // Only a switch to available triggers a check; when PvP becomes unavailable the last place is
    // kept.
    _subscriptions.Add(_availability.AvailableChanged, [this](bool available) {
        if (available) {
            CheckPlace();
        }
    });
    _subscriptions.Add(_score.AmountChanged, [this](int) { CheckPlace(); });
    _subscriptions.Add(_simulator.EnemiesScoresChanged, [this](int league) {
        // Changes in other leagues cannot move the player's place, so they skip the rebuild.
        if (league == _league) {
            CheckPlace();
        }
    });
    _subscriptions.Add(_enemies.EnemiesInLeagueChanged, [this](int league) {
        if (league == _league) {
            CheckPlace();
        }
    });
    _subscriptions.Add(_playerLeague.LeagueChanged, [this](int league) {
        // Stored before the check, because CheckPlace ranks within _league and the opponent
        // handlers filter by it.
        _league = league;
        CheckPlace();
    });
    // LeagueChanged reports only later changes, so the starting league is read here; without it
    // the check would run on league -1.
    _league = _playerLeague.GetPlayerLeague();
    CheckPlace();
}

void PvpPlayerLeaderboardController::Dispose() {
    _subscriptions.Clear();
}

void PvpPlayerLeaderboardController::GetLeagueData(std::vector<PvpLeaderboardItemData>& rows, bool sort,
                                                   bool setPlaces) {
    GetLeagueData(rows, _playerLeague.GetPlayerLeague(), sort, setPlaces);
}

void PvpPlayerLeaderboardController::GetLeagueData(std::vector<PvpLeaderboardItemData>& rows, int league,
                                                   bool sort, bool setPlaces) {
    int score = 0;
    int above = 0;
    // The row names the league asked for; its score above is the player's own league's.
    [[maybe_unused]] const int own = _playerLeague.GetPlayerLeague(score, above);
    rows.push_back({_player.Nickname(), score, league, above, _player.LastGameTime(),
                    ELeaderboardPlayerType::PLAYER, -1});
    _leaderboard.GetLeagueData(rows, league, sort, setPlaces);
}

void PvpPlayerLeaderboardController::CheckPlace() {
    // Building the rows may fill the league, which announces itself again.
    if (_checking) {
        return;
    }
    _checking = true;
    _rows.clear();
    // Sorted but not numbered, since the index found below is itself the place: scores 500, 420
    // (player) and 300 give place 1.
    GetLeagueData(_rows, _league, true, false);
    int place = static_cast<int>(_rows.size());
    for (std::size_t i = 0; i < _rows.size(); ++i) {
        if (_rows[i].PlayerType == ELeaderboardPlayerType::PLAYER) {
            place = static_cast<int>(i);
            break;
        }
    }
    // Released before the event is raised, so a listener that causes another change gets a fresh
    // check instead of being ignored.
    _checking = false;
    if (place != _place) {
        // Stored before the event, so a listener that calls Place() reads the new value. The first
        // check always announces, as no index equals the initial -1.
        _place = place;
        PlaceChanged.Invoke(place);
    }
}

}  // namespace brevok::Pvp
