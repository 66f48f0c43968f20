// The league leaderboard: a board of 10 rows holds the player and 9 opponents, the league filled or
// trimmed to 9 first; rows rank by score, then by the more recent game, the player ahead of
// opponents equal in both; the player's place follows score changes.
#include <gtest/gtest.h>

#include "battle/signals/EventUIDispatcher.h"
#include "battle/state/BattleClock.h"
#include "battle/state/GameplayStateController.h"
#include "platform/ui/SignalService.h"
#include "pvp/matches/database/PvpEnemiesGamesSimulator.h"
#include "pvp/matches/database/PvpEnemiesGamesSimulatorConfig.h"
#include "pvp/matches/leaderboard/PvpLeaderboardController.h"
#include "pvp/matches/leaderboard/PvpPlayerLeaderboardController.h"
#include "pvp/matches/leagues/PvpPlayerDataController.h"
#include "pvp/matches/leagues/PvpPlayerLeagueController.h"
#include "pvp/matches/support/PvpRig.h"

namespace brevok::Pvp {
namespace {

// Builds the player's league board from real controllers over a fake score and availability, then
// checks its rows, its sort order and the place it reports. The score feeds the player's league,
// the league selects the opponents, and the board merges them with the player into ranked rows.
// The league controller is initialized for each test, while the board is initialized just where
// place notifications matter. Places are zero-based, so 0 is the top and 9 the last of ten rows.
class PvpPlayerLeaderboardControllerTest : public ::testing::Test {
protected:
    PvpPlayerLeaderboardControllerTest() { _playerLeague.Initialize(); }
    ~PvpPlayerLeaderboardControllerTest() override {
        // Teardown runs in reverse order of use: the board goes before the league controller it
        // was built on.
        _board.Dispose();
        _playerLeague.Dispose();
    }

    // Declaration order matters: members are constructed top to bottom and the later ones take the
    // earlier ones as arguments, so moving one up could hand over an object that is not built yet.
    testing::PvpRig _rig;
    testing::FakeAvailability _availability;
    testing::FakeScore _score;
    platform::SignalService _signals{_rig.clock};
    Gameplays::EventUIDispatcher _ui{_signals};
    Gameplays::BattleClock _battleClock{_rig.loop};
    Gameplays::GameplayStateController _gameplay{_ui, _rig.loop, _battleClock};
    PvpPlayerDataController _player{_rig.store, _rig.names, _rig.namesConfig, _rig.tools};
    PvpPlayerLeagueController _playerLeague{_score, _player, _rig.leagues};
    PvpEnemiesGamesSimulatorConfig _simulatorConfig;
    PvpEnemiesGamesSimulator _simulator{_simulatorConfig, _availability, _gameplay,   _playerLeague,
                                        *_rig.enemies,    *_rig.data,    *_rig.games, _rig.leagues,
                                        _rig.random,      _rig.tools,    _rig.loop};
    // The size counts the player's own row, which leaves 10 - 1 = 9 places for opponents.
    PvpLeaderboardsConfig _config{10};
    PvpLeaderboardController _leaderboard{_config, *_rig.enemies, _rig.leagues};
    PvpPlayerLeaderboardController _board{_availability, _score,  _simulator,  *_rig.enemies,
                                          _playerLeague, _player, _leaderboard};
};

TEST_F(PvpPlayerLeaderboardControllerTest, ABoardOfTenHoldsThePlayerAndNineOpponents) {
    // Twelve opponents are more than the nine that fit, so this takes the trimming path.
    for (int i = 0; i < 12; ++i) {
        _rig.AddEnemy(10 + i);
    }
    std::vector<PvpLeaderboardItemData> rows;

    _board.GetLeagueData(rows, true, true);

    ASSERT_EQ(rows.size(), 10u);
    EXPECT_EQ(_rig.enemies->EnemiesInLeagueCount(0), 9);
    // The leader sits one point short of the next league, which starts at 100: 100 - 1 = 99.
    EXPECT_EQ(rows.front().TotalScores, 99);
    for (std::size_t i = 0; i < rows.size(); ++i) {
        EXPECT_EQ(rows[i].Place, static_cast<int>(i));
        if (i > 0) {
            EXPECT_GE(rows[i - 1].TotalScores, rows[i].TotalScores);
        }
    }
    EXPECT_EQ(rows.back().PlayerType, ELeaderboardPlayerType::PLAYER);
}

TEST_F(PvpPlayerLeaderboardControllerTest, EqualScoresRankTheMoreRecentGameFirstAndThePlayerAheadOfFullTies) {
    // The fifth value is the time of the last game. The 60 goes first whatever its time; the four
    // rows at 50 then fall in the order 110, 100, 100, 90, and the player wins the tie at 100. The
    // input is out of order, so an untouched list would fail.
    std::vector<PvpLeaderboardItemData> rows = {
        {"player", 50, 0, 50, 100, ELeaderboardPlayerType::PLAYER, -1},
        {"older", 50, 0, 50, 90, ELeaderboardPlayerType::OTHER, -1},
        {"tie", 50, 0, 50, 100, ELeaderboardPlayerType::OTHER, -1},
        {"newer", 50, 0, 50, 110, ELeaderboardPlayerType::OTHER, -1},
        {"top", 60, 0, 60, 1, ELeaderboardPlayerType::OTHER, -1},
    };

    PvpLeaderboardController::SortRows(rows);

    std::vector<std::string> order;
    for (const PvpLeaderboardItemData& row : rows) {
        order.push_back(row.Nickname);
    }
    EXPECT_EQ(order, (std::vector<std::string>{"top", "newer", "player", "tie", "older"}));
}

TEST_F(PvpPlayerLeaderboardControllerTest, ThePlacesFollowTheScore) {
    std::vector<int> places;
    // Subscribing comes before Initialize because Initialize itself announces the first place, and
    // the count of one below relies on catching it.
    _board.PlaceChanged.Subscribe([&places](int place) { places.push_back(place); });
    _board.Initialize();
    ASSERT_EQ(places.size(), 1u);
    EXPECT_EQ(places.back(), 9);

    // A score equal to the leader's does not take the top: the tie goes to the later game, which
    // moves the player from 9 to 1, not to 0.
    _score.Set(99);

    // One opponent is pinned at 99 and ran its last game after the player's.
    EXPECT_EQ(_board.Place(), 1);
    EXPECT_EQ(places.back(), 1);
}

}  // namespace
}  // namespace brevok::Pvp
