/*
 * Checks how a live battle is turned into the snapshot that the bots simulate on, and how that
 * snapshot answers queries. The battle tests play a small scene, send a wave, step the clock, then
 * pass the figures from GetStateInfos into GenerateCurrentState with the same time and compare the
 * result with the live buildings. Figures come first because the snapshot's buildings take theirs
 * from that table. The last test needs no battle: it fills a state by hand so that each total can
 * be worked out from a few numbers.
 */
#include "bots/state/BotStateUtility.h"

#include <limits>

#include <gtest/gtest.h>

#include "battle/state/BattleClock.h"
#include "battle/waves/FightersBurstWaveCalculator.h"
#include "battle/waves/FightersWaveSpawner.h"
#include "bots/simulation/BotBuildingsUtility.h"
#include "bots/support/BotsBattle.h"

namespace {

using app::PlayerType;
using battle_testing::SceneBuilding;
using brevok::Bots::BotSimulationState;
using brevok::Bots::BotStateUtility;

// GoogleTest builds a new fixture for each test, so no buildings, waves or clock time carry over
// from one to the next.
class BotStateUtilityTest : public ::testing::Test {
protected:
    bots_testing::BotsBattle _battle;
};

// Buildings 0 and 2 share an owner but differ in spawn speed (2 and 9) and limit (40 and 50),
// which shows whose figures end up in the snapshot.
TEST_F(BotStateUtilityTest, TheSnapshotCopiesTheLiveStage) {
    _battle.Play({{PlayerType::Second, 20, 2.0f, 40},
                  {PlayerType::Player, 10, 1.0f, 30},
                  {PlayerType::Second, 5, 9.0f, 50},
                  {PlayerType::Neutral, 8, 0.0f, 20}});
    auto& spawner = _battle.Context.Resolve<brevok::Gameplays::FightersWaveSpawner>();
    spawner.SpawnAndSend(_battle.At(0), _battle.At(3), false);
    // The steps after the send let its group come into being, as the snapshot is expected to hold
    // exactly one.
    _battle.Context.Step(2);
    auto& utility = _battle.Context.Resolve<BotStateUtility>();
    auto& battleClock = _battle.Context.Resolve<brevok::Gameplays::BattleClock>();
    const float now = battleClock.Time();

    const auto infos = utility.GetStateInfos(_battle.Buildings());
    const BotSimulationState state =
        utility.GenerateCurrentState(PlayerType::Second, _battle.Buildings(), infos, now);

    // Every building of an owner carries the figures of its first building.
    const auto& second = infos[static_cast<std::size_t>(PlayerType::Second)];
    EXPECT_EQ(second.Owner, PlayerType::Second);
    EXPECT_FLOAT_EQ(second.SpawnRate, _battle.At(0).GetPopulation().SpawnSpeed());
    EXPECT_EQ(second.SpawnLimit, _battle.At(0).GetPopulation().CurrentPopulationLimit());
    EXPECT_FLOAT_EQ(second.FighterSpeed, _battle.At(0).FightersSpeed());
    EXPECT_FLOAT_EQ(second.BurstDelay,
                    _battle.Context.Resolve<brevok::Gameplays::FightersBurstWaveCalculator>().GetBurstDelay(
                        _battle.At(0)));
    EXPECT_EQ(second.MaxUnitsPerWave, 5);
    EXPECT_EQ(second.MaxUnitsPerBurst, std::numeric_limits<int>::max());
    // Building 2 was set up with a limit of 50, yet its model must carry 40, the limit of building
    // 0.
    EXPECT_EQ(state.Buildings[2].StateInfo.SpawnLimit, second.SpawnLimit);
    // An owner without a building has an all-zero entry.
    EXPECT_EQ(infos[static_cast<std::size_t>(PlayerType::Third)].FighterSpeed, 0.0f);
    EXPECT_EQ(infos[static_cast<std::size_t>(PlayerType::Third)].SpawnLimit, 0);

    // Stops the test before the loop reads models that might not be there.
    ASSERT_EQ(state.BuildingsCount, 4);
    for (int i = 0; i < 4; ++i) {
        const auto& model = state.Buildings[static_cast<std::size_t>(i)];
        // An id is the building's index in the list handed in; the group's source 0 and target 3
        // below are such ids.
        EXPECT_EQ(model.Id, i);
        EXPECT_EQ(model.Owner, _battle.At(i).Owner());
        EXPECT_EQ(model.Position, _battle.At(i).Position2D());
        // The live population is converted to float, since the simulation adds fractions of a unit
        // to it.
        EXPECT_EQ(model.CurrentPopulation, static_cast<float>(_battle.At(i).CurrentPopulation()));
        EXPECT_EQ(model.LastActionTimestamp, static_cast<float>(_battle.At(i).LastBlockTimestamp()));
        EXPECT_EQ(model.InterestWeight, 1.0f);
    }
    ASSERT_EQ(state.GroupsCount, 1);
    const auto& group = state.Groups[0];
    // Groups copied from the live battle stay unmarked, which tells them from those a simulation
    // adds.
    EXPECT_FALSE(group.IsSimulation);
    EXPECT_EQ(group.Owner, PlayerType::Second);
    EXPECT_EQ(group.Source, 0);
    EXPECT_EQ(group.Target, 3);
    EXPECT_EQ(group.TargetPoint, _battle.At(3).Position2D());
    EXPECT_GT(group.Amount, 0);
    EXPECT_EQ(group.TargetAmount, 0);
    EXPECT_EQ(group.SpawnAmountFactor, 1.0f);
    EXPECT_EQ(group.LastBurstTimestamp, BotSimulationState::NOT_DEFINED);
    // Exact equality holds because the snapshot stores the time passed in and does not read the
    // clock itself.
    EXPECT_EQ(state.Timestamp, now);
    // This is the number of slots, not of groups: only the first GroupsCount entries, here one,
    // are in use.
    EXPECT_EQ(state.Groups.size(), 256u);
}

TEST_F(BotStateUtilityTest, AfterLongMenusAnOldBlockIsOverAndALaunchedGroupFliesInTheSnapshot) {
    // Two minutes of menus and loads before the battle starts.
    _battle.Context.Step(2400, 0.05);
    _battle.Play({{PlayerType::Second, 20, 1.0f, 40},
                  {PlayerType::Neutral, 5, 0.0f, 20},
                  {PlayerType::Neutral, 5, 0.0f, 20},
                  {PlayerType::Player, 10, 1.0f, 30}});
    auto& spawner = _battle.Context.Resolve<brevok::Gameplays::FightersWaveSpawner>();
    // The target stands two places along the row, 12 units away, so that the group is still flying
    // when the snapshot is taken.
    spawner.SpawnAndSend(_battle.At(0), _battle.At(2), false);
    // The wait has to fit a window: long enough for the production pause after the last burst to
    // run out, short enough that the head of the group has not arrived.
    _battle.Context.Step(180);
    auto& utility = _battle.Context.Resolve<BotStateUtility>();
    const float now = _battle.Context.Resolve<brevok::Gameplays::BattleClock>().Time();

    const auto infos = utility.GetStateInfos(_battle.Buildings());
    BotSimulationState state =
        utility.GenerateCurrentState(PlayerType::Second, _battle.Buildings(), infos, now);

    // The source's last burst left seconds ago: a simulated second makes it produce again.
    const brevok::Bots::BuildingModel& source = state.Buildings[0];
    EXPECT_LE(source.LastActionTimestamp,
              now - brevok::Bots::Extensions::BotBuildingsUtility::PRODUCTION_PAUSE_SECONDS);
    // Copied out before the update, because source refers to the very model that
    // UpdateSpawnBuildings changes in place.
    const float before = source.CurrentPopulation;
    // One simulated second at a spawn speed of 1 adds one unit, as the building is below its limit
    // of 40.
    brevok::Bots::Extensions::BotBuildingsUtility::UpdateSpawnBuildings(state, now, 1.0f);
    EXPECT_FLOAT_EQ(state.Buildings[0].CurrentPopulation, before + 1.0f);
    // The send is on its way: its head has left the source and not yet reached the target.
    ASSERT_EQ(state.GroupsCount, 1);
    EXPECT_GT(state.Groups[0].GetFlyProgress(now), 0.0f);
    EXPECT_LT(state.Groups[0].GetFlyProgress(now), 1.0f);
}

TEST_F(BotStateUtilityTest, ABuildingMissingFromTheListHasIdMinusOne) {
    _battle.Play({{PlayerType::Second, 5}, {PlayerType::Player, 5}});
    // The shortened list holds building 0 alone, so the pointer to building 1 is not found in it,
    // while the full list gives its index.
    const auto first = _battle.Buildings().subspan(0, 1);
    EXPECT_EQ(BotStateUtility::GetBuildingId(first, &_battle.At(1)), -1);
    EXPECT_EQ(BotStateUtility::GetBuildingId(_battle.Buildings(), &_battle.At(1)), 1);
}

TEST(BotSimulationStateTest, CloneKeepsTheFreeSlotsAndQueriesCountAsTheyShould) {
    BotSimulationState state;
    // The building list has to be sized by hand and BuildingsCount set to match, whereas the group
    // slots exist from the start and can be written by index.
    state.Buildings.resize(3);
    state.BuildingsCount = 3;
    state.Buildings[0].Owner = PlayerType::Second;
    state.Buildings[0].CurrentPopulation = 12.0f;
    state.Buildings[0].StateInfo.SpawnRate = 2.0f;
    state.Buildings[0].StateInfo.SpawnLimit = 10;
    state.Buildings[1].Owner = PlayerType::Second;
    state.Buildings[1].CurrentPopulation = 0.5f;
    state.Buildings[1].StateInfo.SpawnRate = 2.0f;
    state.Buildings[1].StateInfo.SpawnLimit = 10;
    state.Buildings[2].Owner = PlayerType::Player;
    state.Buildings[2].CurrentPopulation = 4.0f;
    state.Groups[0].Owner = PlayerType::Second;
    state.Groups[0].Amount = 3;
    state.GroupsCount = 1;

    // Above its limit a building gives a negative spawn term.
    EXPECT_FLOAT_EQ(BotSimulationState::GetSpawnInSec(state.Buildings[0]), -2.0f);
    // Building 0 is over its limit and counts as -2, building 1 is under it and counts as +2, so
    // the sum is 0.
    EXPECT_FLOAT_EQ(state.GetMySpawn(PlayerType::Second), 0.0f);
    // 12 and 0.5 in the buildings plus 3 in the flying group make 15.5.
    EXPECT_FLOAT_EQ(state.GetMyForces(PlayerType::Second, true, true), 15.5f);
    // Only building 2 belongs to someone else, which gives 4.
    EXPECT_FLOAT_EQ(state.GetNotMyForces(PlayerType::Second, true, false), 4.0f);
    bool marks[3] = {false, false, false};
    // Building 1 has the right owner but holds just 0.5, less than one whole unit, so with this
    // flag it is neither counted nor marked.
    EXPECT_EQ(state.GetMyBuildings(marks, PlayerType::Second, true), 1);
    EXPECT_TRUE(marks[0]);
    EXPECT_FALSE(marks[1]);

    const BotSimulationState clone = state.Clone();
    // The clone must keep the unused slots too, so that a simulation can add groups to it by
    // index.
    EXPECT_EQ(clone.Groups.size(), 256u);
    EXPECT_EQ(clone.GroupsCount, 1);
    EXPECT_EQ(clone.Groups[1].Amount, 0);
    EXPECT_EQ(clone.Buildings[0].CurrentPopulation, 12.0f);
}

}  // namespace
