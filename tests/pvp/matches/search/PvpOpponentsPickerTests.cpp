// The opponents behind a match's bots: leagues from the player's league and the deltas of the net
// record (repeating, kept inside the leagues), a league short of opponents filled first, and every
// bot a different opponent; the choice becomes the active opponents.
#include <gtest/gtest.h>

#include <set>

#include "pvp/matches/leagues/PvpPlayerDataController.h"
#include "pvp/matches/leagues/PvpPlayerLeagueController.h"
#include "pvp/matches/search/PvpOpponentsPicker.h"
#include "pvp/matches/search/PvpSearchOpponentsConfig.h"
#include "pvp/matches/support/PvpRig.h"

namespace brevok::Pvp {
namespace {

class PvpOpponentsPickerTest : public ::testing::Test {
protected:
    // The league controller is initialised before a test touches the score, and disposed in the
    // destructor body while the score and profile members still exist.
    PvpOpponentsPickerTest() { _playerLeague.Initialize(); }
    ~PvpOpponentsPickerTest() override { _playerLeague.Dispose(); }

    // Puts the player exactly on the entry score of the league. The stored highest league goes
    // back to 0 first, so a case does not start with the peak of the case before it.
    void SetPlayerLeague(int league) {
        _player.SetHighestLeague(0);
        _score.Set(_rig.leagues.NeedScoreForLeague(league));
    }

    // Declaration order matters here: the controllers and the picker are built from members above
    // them, so moving one up would hand it an object not yet constructed.
    testing::PvpRig _rig;
    testing::FakeScore _score;
    PvpPlayerDataController _player{_rig.store, _rig.names, _rig.namesConfig, _rig.tools};
    PvpPlayerLeagueController _playerLeague{_score, _player, _rig.leagues};
    PvpSearchOpponentsConfig _config;
    PvpActiveEnemiesController _active;
    PvpOpponentsPicker _picker{_config,       _player, _playerLeague, _rig.leagues,
                               *_rig.enemies, _active, _rig.random};
};

// Bot i takes delta i modulo the row's length, added to the player's league and clamped. From
// league 0 the deltas 0, -1, 1 give 0, 0, 1 because -1 is raised to 0; from league 4 a delta of 2
// gives 6, which is cut to 4; and five bots over the deltas 1, 0 walk them as 1, 0, 1, 0, 1.
TEST_F(PvpOpponentsPickerTest, LeaguesFollowTheDeltasRepeatingAndKeptInsideTheLeagues) {
    struct Case {
        std::vector<int> deltas;
        int playerLeague;
        int bots;
        std::vector<int> leagues;
    };
    const Case cases[] = {
        {{0, -1, 1}, 2, 3, {2, 1, 3}},
        {{0, -1, 1}, 0, 3, {0, 0, 1}},
        {{1, 0}, 1, 5, {2, 1, 2, 1, 2}},
        {{2}, 4, 2, {4, 4}},
    };
    for (const Case& c : cases) {
        _config.SetBalance({{c.deltas}});
        SetPlayerLeague(c.playerLeague);

        EXPECT_EQ(_picker.GetGeneratedEnemiesLeagues(c.bots), c.leagues) << c.playerLeague;
    }
}

// Wins minus losses is the row index: 3-5 is -2 and takes row 0, 1-0 takes row 1, and 5-0 is past
// the end and takes row 2. Row 1 has two deltas for three bots, hence 0, 1, 0.
TEST_F(PvpOpponentsPickerTest, TheNetRecordChoosesTheRowClampedToTheRows) {
    _config.SetBalance({{{0}}, {{0, 1}}, {{1, 1, 2}}});
    SetPlayerLeague(0);
    struct Case {
        int wins;
        int losses;
        std::vector<int> leagues;
    };
    for (const Case& c : {Case{3, 5, {0, 0, 0}}, Case{1, 0, {0, 1, 0}}, Case{5, 0, {1, 1, 2}}}) {
        // The profile is shared by the cases, so the net record left by the last one is played
        // back to zero first: a win while it is negative, a loss while it is positive.
        while (_player.WinsLosesCount() != 0) {
            _player.AddGameResult(_player.WinsLosesCount() < 0, false);
        }
        for (int i = 0; i < c.wins; ++i) {
            _player.AddGameResult(true, false);
        }
        for (int i = 0; i < c.losses; ++i) {
            _player.AddGameResult(false, false);
        }
        EXPECT_EQ(_picker.GetGeneratedEnemiesLeagues(3), c.leagues) << c.wins << "-" << c.losses;
    }
}

TEST_F(PvpOpponentsPickerTest, BotsOfOneLeagueGetDifferentOpponentsAndAShortLeagueIsFilledFirst) {
    // A single delta of 0 sends all four bots to the player's own league, which holds two
    // opponents for four places.
    _config.SetBalance({{{0}}});
    SetPlayerLeague(1);
    _rig.AddEnemy(120);
    _rig.AddEnemy(130);
    const std::vector<app::PlayerType> owners = {app::PlayerType::Second, app::PlayerType::Third,
                                                 app::PlayerType::Fourth, app::PlayerType::Fifth};

    const std::vector<PvpActiveEnemyModel> active = _picker.PickOpponents(owners);

    EXPECT_EQ(_rig.enemies->EnemiesInLeagueCount(1), 4);
    ASSERT_EQ(active.size(), 4u);
    std::set<int> ids;
    for (std::size_t i = 0; i < active.size(); ++i) {
        EXPECT_EQ(active[i].EnemyOwner, owners[i]);
        EXPECT_EQ(active[i].EnemyLeague, 1);
        ids.insert(active[i].EnemyId);
    }
    // A set drops duplicates, so four ids left means that no opponent was given to two bots.
    EXPECT_EQ(ids.size(), 4u);
    EXPECT_EQ(_active.ActiveEnemies(), active);
    EXPECT_EQ(_active.GetActiveEnemyId(app::PlayerType::Third), active[1].EnemyId);
    // An owner that was not among the picked bots reads as league 0.
    EXPECT_EQ(_active.GetActiveEnemyLeague(app::PlayerType::Eighth), 0);
    // The filled league's leader sits one point below the next league, and the fill is on disk.
    int top = 0;
    for (const PvpEnemyModel& enemy : _rig.data->Model().Enemies()) {
        top = std::max(top, enemy.Score);
    }
    EXPECT_EQ(top, 249);
    // Two of the saved opponents were added above and two come from the fill.
    EXPECT_EQ(_rig.FileEnemies().size(), 4u);
}

}  // namespace
}  // namespace brevok::Pvp
