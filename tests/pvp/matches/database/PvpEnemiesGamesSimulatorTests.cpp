// The background games: at fight probability 0 nobody plays, nothing is saved or announced; at 1
// every rested opponent plays, the pass is saved at once and announced; a recent game rests an
// opponent; passes wait for their delay of game time and for PvP to be open; an opponent
// that rises lets the next league play once without leaving.
#include <gtest/gtest.h>

#include "battle/signals/EventUIDispatcher.h"
#include "battle/state/BattleClock.h"
#include "battle/state/GameplayStateController.h"
#include "platform/ui/SignalService.h"
#include "pvp/matches/database/PvpEnemiesGamesSimulator.h"
#include "pvp/matches/database/PvpEnemiesGamesSimulatorConfig.h"
#include "pvp/matches/leagues/PvpPlayerDataController.h"
#include "pvp/matches/leagues/PvpPlayerLeagueController.h"
#include "pvp/matches/support/PvpRig.h"

namespace brevok::Pvp {
namespace {

// Tests add opponents with a chosen score and last game time, set the probabilities and run a
// pass, either directly with SimulatePass or through FixedTick, which also checks the delay and
// whether PvP is open. Results show in three places: the opponents' counters, the saved file, and
// _announced, which collects the league number of each announcement.
class PvpEnemiesGamesSimulatorTest : public ::testing::Test {
protected:
    PvpEnemiesGamesSimulatorTest() {
        _config.SimulateDelay = 10.0f;
        // Equal ends make the rest time exactly 60 seconds, so an opponent that played 120 seconds
        // ago is ready and one that played 30 seconds ago is not.
        _config.SimulateFightsDelay = {60.0f, 60.0f};
        _playerLeague.Initialize();
        _simulator.EnemiesScoresChanged.Subscribe([this](int league) { _announced.push_back(league); });
    }

    // Opponents of league 0 whose last game lies two minutes back.
    void AddRested(int count, int score = 10) {
        for (int i = 0; i < count; ++i) {
            // Game times are counted in ticks, so the 120 seconds are multiplied by TicksPerSecond
            // before being taken from the rig's present time.
            _rig.AddEnemy(score, _rig.tools.now - 120 * PvpTools::TicksPerSecond);
        }
    }
    // Adds up the games of all stored opponents. An empty database gives 0.
    int GamesPlayed() const {
        int games = 0;
        for (const PvpEnemyModel& enemy : _rig.data->Model().Enemies()) {
            games += enemy.GamesCount;
        }
        return games;
    }

    testing::PvpRig _rig;
    testing::FakeAvailability _availability;
    testing::FakeScore _score;
    platform::SignalService _signals{_rig.clock};
    Gameplays::EventUIDispatcher _ui{_signals};
    Gameplays::BattleClock _battleClock{_rig.loop};
    Gameplays::GameplayStateController _gameplay{_ui, _rig.loop, _battleClock};
    PvpPlayerDataController _player{_rig.store, _rig.names, _rig.namesConfig, _rig.tools};
    PvpPlayerLeagueController _playerLeague{_score, _player, _rig.leagues};
    PvpEnemiesGamesSimulatorConfig _config;
    // The simulator takes references to the members above, so it has to be declared after them.
    PvpEnemiesGamesSimulator _simulator{_config,       _availability, _gameplay,   _playerLeague,
                                        *_rig.enemies, *_rig.data,    *_rig.games, _rig.leagues,
                                        _rig.random,   _rig.tools,    _rig.loop};
    std::vector<int> _announced;
};

TEST_F(PvpEnemiesGamesSimulatorTest, AtFightProbabilityZeroNobodyPlaysAndNothingIsSavedOrAnnounced) {
    AddRested(6);
    // The simulator was built before this line, so the tests rely on it reading the probabilities
    // from the shared config when a pass runs.
    _config.FightProbability = 0.0f;

    EXPECT_FALSE(_simulator.SimulatePass());

    EXPECT_EQ(GamesPlayed(), 0);
    EXPECT_TRUE(_announced.empty());
    // Adding opponents does not write the file, so it stays empty unless the pass saves.
    EXPECT_TRUE(_rig.FileEnemies().empty());
}

TEST_F(PvpEnemiesGamesSimulatorTest, AtFightProbabilityOneEveryRestedOpponentPlaysAndThePassIsSaved) {
    AddRested(6);
    // This seventh opponent, at index 6, played 30 seconds ago. That is inside the 60 second rest,
    // so it sits out even at probability 1.
    _rig.AddEnemy(10, _rig.tools.now - 30 * PvpTools::TicksPerSecond);
    _config.FightProbability = 1.0f;

    EXPECT_TRUE(_simulator.SimulatePass());

    const std::vector<PvpEnemyModel>& enemies = _rig.data->Model().Enemies();
    for (std::size_t i = 0; i < 6; ++i) {
        EXPECT_EQ(enemies[i].GamesCount, 1) << i;
    }
    EXPECT_EQ(enemies[6].GamesCount, 0);
    // The six games of league 0 bring one announcement for the league, not one for each game.
    EXPECT_EQ(_announced, std::vector<int>{0});
    EXPECT_EQ(_rig.FileEnemies(), enemies);
}

TEST_F(PvpEnemiesGamesSimulatorTest, WinProbabilityDecidesEveryGame) {
    struct Case {
        float win;
        bool wins;
    };
    for (const Case& c : {Case{1.0f, true}, Case{0.0f, false}}) {
        // Both cases share one rig, so the first case's opponents are removed before the second
        // adds its own. The first entry is taken each time until none is left.
        while (_rig.data->Count() > 0) {
            _rig.data->RemoveEnemy(_rig.data->Model()[0].Id);
        }
        AddRested(4, 50);
        _config.FightProbability = 1.0f;
        _config.WinProbability = c.win;
        const int before = GamesPlayed();

        // Runs league 0 alone, with leaving allowed, so no game is refused for crossing a border.
        ASSERT_TRUE(_simulator.SimulateLeague(0, true));

        for (const PvpEnemyModel& enemy : _rig.data->Model().Enemies()) {
            // The number of games is not fixed here. Each opponent's wins or losses are compared
            // with its own games, and the check after the loop makes sure that somebody played.
            EXPECT_EQ(enemy.WinsCount, c.wins ? enemy.GamesCount : 0);
            EXPECT_EQ(enemy.LosesCount, c.wins ? 0 : enemy.GamesCount);
        }
        EXPECT_GT(GamesPlayed(), before);
    }
}

TEST_F(PvpEnemiesGamesSimulatorTest, PassesWaitForTheirDelayAndForPvpToBeOpen) {
    AddRested(3);
    _config.FightProbability = 1.0f;
    // Without any rest time every opponent is always ready, so only the delay between passes and
    // the open check can hold games back.
    _config.SimulateFightsDelay = {0.0f, 0.0f};
    _availability.available = false;
    _simulator.FixedTick();
    EXPECT_TRUE(_announced.empty());

    _availability.available = true;
    // The first tick with PvP open runs a pass at once, and a second tick at the same moment does
    // not.
    _simulator.FixedTick();
    EXPECT_EQ(_announced.size(), 1u);
    _simulator.FixedTick();
    EXPECT_EQ(_announced.size(), 1u);

    // 39 steps of 0.25 make 9.75 seconds, just short of the 10 second delay. One more step makes
    // exactly 10, which is enough. Quarters add up without rounding, so the edge is exact.
    for (int frame = 0; frame < 39; ++frame) {
        _rig.clock.Advance(0.25);
    }
    _simulator.FixedTick();
    EXPECT_EQ(_announced.size(), 1u);
    _rig.clock.Advance(0.25);
    _simulator.FixedTick();
    EXPECT_EQ(_announced.size(), 2u);
}

TEST_F(PvpEnemiesGamesSimulatorTest, AnOpponentThatRisesLetsTheNextLeaguePlayOnceWithoutLeaving) {
    // A win adds 20 to 30 points, so 95 becomes at least 115 and rises to league 1. In that league
    // 150 becomes at most 180 and stays, while 240 would go too high.
    AddRested(1, 95);
    _rig.AddEnemy(240, _rig.tools.now - 120 * PvpTools::TicksPerSecond);
    _rig.AddEnemy(150, _rig.tools.now - 120 * PvpTools::TicksPerSecond);
    _config.FightProbability = 1.0f;
    _config.WinProbability = 1.0f;

    EXPECT_TRUE(_simulator.SimulatePass());

    const std::vector<PvpEnemyModel>& enemies = _rig.data->Model().Enemies();
    EXPECT_EQ(_rig.leagues.GetLeague(enemies[0].Score), 1);
    // League 1's opponent at 240 would cross into league 2, so its game did not count.
    EXPECT_EQ(enemies[1].Score, 240);
    EXPECT_EQ(enemies[1].GamesCount, 0);
    EXPECT_EQ(enemies[2].GamesCount, 1);
    // The opponent that rose is in league 1 when that league plays, yet it does not get a second
    // game in the same pass.
    EXPECT_EQ(enemies[0].GamesCount, 1);
    // League 1 played too, but only league 0, where the pass began, is announced.
    EXPECT_EQ(_announced, std::vector<int>{0});
}

}  // namespace
}  // namespace brevok::Pvp
