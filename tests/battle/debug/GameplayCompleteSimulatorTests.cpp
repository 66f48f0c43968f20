/*
 * Checks that a battle can be ended at once in favour of one side. The simulator shares the level
 * controller, the fighter spawner and the wave spawner with a running battle: it stops the waves,
 * clears the map and puts one stack on each building the winner lacks. Ownership changes only as
 * the battle steps on and those stacks land, so the tests look both before and after stepping.
 */
#include "battle/debug/GameplayCompleteSimulator.h"

#include <gtest/gtest.h>

#include "battle/buildings/Building.h"
#include "battle/fighters/FightersSpawner.h"
#include "battle/support/FighterBattle.h"
#include "battle/waves/FightersWaveSpawner.h"

namespace brevok::Gameplays {
namespace {

using app::PlayerType;

class GameplayCompleteSimulatorTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The order fixes the indexes used below: At(0) is Player, At(1) Second, At(2) Neutral and
        // At(3) Third.
        _battle.Play({{PlayerType::Player, 20, 1.0f},
                      {PlayerType::Second, 30, 1.0f},
                      {PlayerType::Neutral, 5},
                      {PlayerType::Third, 40, 1.0f, 60}});
        // Waves under way on both sides, so the map holds fighters when the simulator acts.
        Waves().SpawnAndSend(_battle.At(0), _battle.At(2), false);
        Waves().SpawnAndSend(_battle.At(1), _battle.At(2), false);
        _battle.Context.Step(5);
        // With an empty map, the check that old fighters vanish would prove nothing. A fatal
        // failure in SetUp also keeps the test body from running.
        ASSERT_GT(Spawner().ActiveFightersCount(), 0);
    }

    FightersSpawner& Spawner() { return _battle.Context.Resolve<FightersSpawner>(); }
    FightersWaveSpawner& Waves() { return _battle.Context.Resolve<FightersWaveSpawner>(); }

    // Must stay above _simulator, whose initializer resolves services from this battle. Members
    // are destroyed in reverse, so the simulator also goes first.
    battle_testing::FighterBattle _battle;
    GameplayCompleteSimulator _simulator{_battle.Context.LevelController, Spawner(), Waves(), nullptr};
};

TEST_F(GameplayCompleteSimulatorTest, TheWinnerTakesEveryBuildingAtOnceAndTheWavesStop) {
    // Both endings run on the same battle. The second pass therefore starts with every building
    // held by Player, and Second has to take them all.
    for (const PlayerType winner : {PlayerType::Player, PlayerType::Second}) {
        if (winner == PlayerType::Player) {
            _simulator.Win();
        } else {
            _simulator.Lose(true);
        }

        // One stack on each building the winner does not hold; the old fighters are gone.
        int others = 0;
        for (int i = 0; i < 4; ++i) {
            others += _battle.At(i).Owner() != winner ? 1 : 0;
            EXPECT_FALSE(Waves().IsSending(_battle.At(i))) << i;
        }
        // An exact count catches both a missing stack and an old fighter left on the map.
        EXPECT_EQ(Spawner().ActiveFightersCount(), others);
        _battle.Context.Step(3);
        for (int i = 0; i < 4; ++i) {
            EXPECT_EQ(_battle.At(i).Owner(), winner) << "building " << i;
        }
        EXPECT_EQ(Spawner().ActiveFightersCount(), 0);
    }
}

TEST(GameplayCompleteSimulatorNoLevelTest, NothingHappensWithoutALevel) {
    battle_testing::FighterBattle battle;
    auto& spawner = battle.Context.Resolve<FightersSpawner>();
    GameplayCompleteSimulator simulator{battle.Context.LevelController, spawner,
                                        battle.Context.Resolve<FightersWaveSpawner>(), nullptr};
    // Play was never called, so the controller holds no level; both calls must return without
    // spawning.
    simulator.Win();
    simulator.Lose(false);
    EXPECT_EQ(spawner.ActiveFightersCount(), 0);
}

}  // namespace
}  // namespace brevok::Gameplays
