// Sends, waves, groups, the arrival rule and the fighter store, with the battle's own fighter services.
#include <algorithm>
#include <vector>

#include <gtest/gtest.h>

#include "battle/events/BuildingsEventsBus.h"
#include "battle/fighters/Fighter.h"
#include "battle/fighters/FighterEvents.h"
#include "battle/fighters/FighterStore.h"
#include "battle/fighters/FightersSpawner.h"
#include "battle/groups/FighterGroup.h"
#include "battle/groups/FighterGroupsSystem.h"
#include "battle/occupation/BuildingOccupyService.h"
#include "battle/stats/CachedStat.h"
#include "battle/support/FighterBattle.h"
#include "battle/waves/FighterWaveSystem.h"
#include "battle/waves/FightersWaveSpawner.h"
#include "battle/waves/Wave.h"
#include "support/AllocationCounter.h"

namespace brevok::Gameplays {
namespace {

using app::PlayerType;
using battle_testing::FighterBattle;
using battle_testing::SceneBuilding;

// Runs a whole battle and reaches its services through the container, so sends, waves, groups and
// the store work together as in play. The stacking flag is fixed at construction, which is why
// stacked sends have a derived fixture.
class FighterSendingTest : public ::testing::Test {
protected:
    explicit FighterSendingTest(bool stacking = false) : _battle(stacking) {}

    FightersSpawner& Spawner() { return _battle.Context.Resolve<FightersSpawner>(); }
    FightersWaveSpawner& Sender() { return _battle.Context.Resolve<FightersWaveSpawner>(); }
    FighterWaveSystem& Waves() { return _battle.Context.Resolve<FighterWaveSystem>(); }
    FighterGroupsSystem& Groups() { return _battle.Context.Resolve<FighterGroupsSystem>(); }
    Building& At(int index) { return _battle.At(index); }
    // A fighter of the building's owner on its lane to target.
    Fighter& SpawnAt(Building& source, Building& target, int amount = 1) {
        const glm::vec2 path[] = {source.Position2D(), target.Position2D()};
        return *Spawner()
                    .Spawn(source.Owner(), source.Position2D(), 0.0f, &source, &target, path, amount)
                    .TheFighter;
    }
    // The steps of each wave's fighters, in wave order.
    void RecordWaves() {
        Waves().Created.Subscribe([this](Wave& wave) {
            std::vector<float> steps;
            for (const FighterSpawnInfo* info : wave.Fighters()) {
                steps.push_back(info->Step);
            }
            _waveSteps.push_back(steps);
        });
    }

    FighterBattle _battle;
    std::vector<std::vector<float>> _waveSteps;
};

TEST_F(FighterSendingTest, AFullSendOfElevenLeavesInWavesOfFiveFiveAndOne) {
    _battle.Play({{PlayerType::Player, 11}, {PlayerType::Second, 50}});
    RecordWaves();
    int sent = 0;
    _battle.Context.Resolve<BuildingsEventsBus>().FightersSent.Subscribe(
        [&sent](Building&, Building&, int amount) { sent = amount; });

    // The returned amount is the whole send, although only the first five have left by then.
    EXPECT_EQ(Sender().SpawnAndSend(At(0), At(1), false), 11);
    EXPECT_EQ(sent, 11);
    EXPECT_EQ(_waveSteps.size(), 1u) << "the first wave leaves inside the call";
    _battle.Context.Step(60);

    // Five fighters spread evenly over 0 to 1; a lone fighter takes the middle, 0.5.
    const std::vector<float> five{0.0f, 0.25f, 0.5f, 0.75f, 1.0f};
    EXPECT_EQ(_waveSteps, (std::vector<std::vector<float>>{five, five, {0.5f}}));
    EXPECT_EQ(At(0).CurrentPopulation(), 0);
    EXPECT_FALSE(Sender().IsSending(At(0)));
}

TEST_F(FighterSendingTest, SendAmountsFollowThePopulation) {
    struct Case {
        int Population;
        bool Partial;
        int Amount;
        int Fighters;
    };
    // A partial send takes half, rounded down but at least 1: 11 gives 5 and 1 gives 1. An empty
    // building still reports 1, yet no fighter appears.
    for (const Case c :
         {Case{11, true, 5, 5}, Case{0, false, 1, 0}, Case{1, true, 1, 1}, Case{4, false, 4, 4}}) {
        _battle.Play({{PlayerType::Player, c.Population}, {PlayerType::Second, 50}});
        // Counted after Play, so groups of the previous case do not disturb the difference.
        const int groupsBefore = Groups().GroupsCount();
        EXPECT_EQ(Sender().SpawnAndSend(At(0), At(1), c.Partial), c.Amount) << c.Population;
        _battle.Context.Step(30);
        EXPECT_EQ(Spawner().ActiveFightersCount(), c.Fighters) << c.Population;
        EXPECT_EQ(Groups().GroupsCount(), groupsBefore + 1) << "a send always makes a group";
    }
}

TEST_F(FighterSendingTest, ASecondSendReplacesTheRunningOne) {
    _battle.Play({{PlayerType::Player, 30}, {PlayerType::Second, 50}, {PlayerType::Neutral, 5}});
    Sender().SpawnAndSend(At(0), At(1), false);
    // The first wave of five has left: 30 - 5 = 25.
    EXPECT_EQ(At(0).CurrentPopulation(), 25);
    // Half of the remaining 25, rounded down, is 12. The other units of the first send are
    // dropped, so 25 - 12 = 13 stay home.
    EXPECT_EQ(Sender().SpawnAndSend(At(0), At(2), true), 12);
    _battle.Context.Step(120);
    EXPECT_EQ(At(0).CurrentPopulation(), 13);
}

TEST_F(FighterSendingTest, FightersKeepSpawnOrderAcrossRemovals) {
    _battle.Play({{PlayerType::Player, 0}, {PlayerType::Second, 0}});
    std::vector<Fighter*> spawned;
    for (int i = 0; i < 12; ++i) {
        // Even indices belong to the player and odd ones to the second owner.
        spawned.push_back(&SpawnAt(At(i % 2), At(1 - i % 2)));
    }
    // The removals hit the middle, the end and the front of the store, by despawning and by death,
    // since each has to close the gap without reordering the rest.
    Spawner().DespawnFighter(*spawned[2]);
    spawned[5]->Die(PlayerType::Second);
    Spawner().DespawnFighter(*spawned[11]);
    Spawner().DespawnFighter(*spawned[0]);
    Fighter& late = SpawnAt(At(0), At(1));
    // Takes the odd fighters that are left, 1, 3, 7 and 9; the even ones and the late arrival
    // remain.
    Spawner().DespawnFighters(PlayerType::Second);

    std::vector<Fighter*> expected;
    for (int i : {4, 6, 8, 10}) {
        expected.push_back(spawned[static_cast<std::size_t>(i)]);
    }
    expected.push_back(&late);
    std::vector<Fighter*> active;
    Spawner().GetActiveFighters(active);
    EXPECT_EQ(active, expected);
    EXPECT_EQ(Spawner().ActiveFightersCount(), 5);
}

// A fighter's position, heading, waypoint, speed, radius, owner and amount live in its store row,
// which the movement and collision jobs read and write: the row must follow it when removals
// squeeze the store, and its own changes must reach it.
TEST_F(FighterSendingTest, AFightersStoreRowFollowsItAcrossRemovals) {
    _battle.Play({{PlayerType::Player, 0}, {PlayerType::Second, 0}});
    std::vector<Fighter*> spawned;
    for (int i = 0; i < 8; ++i) {
        Fighter& fighter = SpawnAt(At(0), At(1), 1 + i);
        // Each fighter gets values of its own, such as (2, 42) and 20 degrees for index 2, so a
        // row mixed up with a neighbour's would show. No step runs in this test, so they stay
        // exactly as set.
        fighter.SetPositionAndRotation({static_cast<float>(i), 40.0f + static_cast<float>(i)},
                                       10.0f * static_cast<float>(i));
        spawned.push_back(&fighter);
    }
    Spawner().DespawnFighter(*spawned[0]);
    spawned[3]->Die(PlayerType::Second);
    Spawner().DespawnFighter(*spawned[6]);
    // These changes come after the removals, so they must land in the rows the fighters have moved
    // to, not in their first ones.
    spawned[4]->SetAmount(40);
    spawned[5]->SetCurrentPathPointIndex(1);
    spawned[7]->Data().SpeedStat->UpdateValue(9.0f);

    FighterStore& store = Spawner().Store();
    ASSERT_EQ(store.Size(), 5u);
    for (int i : {1, 2, 4, 5, 7}) {
        const Fighter& fighter = *spawned[static_cast<std::size_t>(i)];
        // The row number is only good until the next removal, so it is read afresh here.
        const std::size_t row = fighter.Row();
        SCOPED_TRACE(i);
        EXPECT_EQ(store.Column<FighterColumn::TheFighter>()[row], &fighter);
        EXPECT_EQ(store.Column<FighterColumn::Position>()[row],
                  glm::vec2(static_cast<float>(i), 40.0f + static_cast<float>(i)));
        EXPECT_EQ(fighter.Position2D(), store.Column<FighterColumn::Position>()[row]);
        EXPECT_EQ(store.Column<FighterColumn::Rotation>()[row], 10.0f * static_cast<float>(i));
        // The destination column mirrors the waypoint and must follow a change of path index, as
        // made for fighter 5.
        EXPECT_EQ(store.Column<FighterColumn::Destination>()[row], fighter.Waypoint());
        EXPECT_EQ(store.Column<FighterColumn::Speed>()[row], fighter.Data().SpeedStat->Value());
        EXPECT_EQ(store.Column<FighterColumn::Radius>()[row], fighter.Data().CollisionRadius);
        EXPECT_EQ(store.Column<FighterColumn::Owner>()[row], PlayerType::Player);
        EXPECT_EQ(store.Column<FighterColumn::Amount>()[row], fighter.Amount());
    }
    EXPECT_EQ(spawned[5]->Waypoint(), At(1).Position2D());
    EXPECT_EQ(store.Column<FighterColumn::Speed>()[spawned[7]->Row()], 9.0f);
    EXPECT_EQ(store.Column<FighterColumn::Amount>()[spawned[4]->Row()], 40);

    // A removed fighter keeps what it had when it left the store until its record is reset.
    Fighter& leaving = *spawned[2];
    std::vector<glm::vec2> seen;
    // The handler reads the position while the despawn is being reported, when the fighter must
    // still show (2, 42).
    const platform::SubscriptionId watching = Spawner().Despawned.Subscribe(
        [&seen](const FighterSpawnInfo& info) { seen.push_back(info.TheFighter->Position2D()); });
    Spawner().DespawnFighter(leaving);
    // The handler holds a reference to the local seen, so it must not be called again after this
    // test ends.
    Spawner().Despawned.Unsubscribe(watching);
    EXPECT_EQ(seen, std::vector<glm::vec2>{glm::vec2(2.0f, 42.0f)});
    EXPECT_FALSE(leaving.IsAttached());
}

TEST_F(FighterSendingTest, ADestroyedLevelDespawnsFightersAndReleasesTheirWaves) {
    _battle.Play({{PlayerType::Player, 40}, {PlayerType::Second, 50}});
    int died = 0;
    int despawned = 0;
    Spawner().Despawned.Subscribe([&despawned](const FighterSpawnInfo&) { ++despawned; });
    Sender().SpawnAndSend(At(0), At(1), false);
    _battle.Context.Step(20);
    ASSERT_GT(Waves().WavesCount(), 0);
    std::vector<Fighter*> active;
    Spawner().GetActiveFighters(active);
    // Subscribed only now, after the steps, so died counts just the deaths caused by unloading.
    for (Fighter* fighter : active) {
        fighter->Died.Subscribe([&died](Fighter&, PlayerType) { ++died; });
    }

    // Unloading takes the fighters away through Despawned alone; no one gets credit for a kill, as
    // Died stays silent.
    _battle.Context.LevelController.Unload();

    EXPECT_EQ(died, 0);
    // Also shows that no fighter had been despawned in the 20 steps before.
    EXPECT_EQ(despawned, static_cast<int>(active.size()));
    EXPECT_EQ(Spawner().ActiveFightersCount(), 0);
    EXPECT_EQ(Waves().WavesCount(), 0);
    EXPECT_EQ(Groups().GroupsCount(), 0);
    EXPECT_FALSE(Sender().IsSending(At(0)));
}

TEST_F(FighterSendingTest, AWaveIsReleasedWhenItsFightersAreDespawnedWithoutDying) {
    // Five units fill exactly one wave, so the wave count goes from 1 to 0.
    _battle.Play({{PlayerType::Player, 5}, {PlayerType::Second, 50}});
    Sender().SpawnAndSend(At(0), At(1), false);
    ASSERT_EQ(Waves().WavesCount(), 1);
    // No Died event has to occur for the wave to let go; despawning its last fighter is enough.
    Spawner().DespawnFighters(PlayerType::Player);
    EXPECT_EQ(Waves().WavesCount(), 0);
}

TEST_F(FighterSendingTest, GroupsSwapSourceAndTargetOnlyWithoutTheFix) {
    for (bool fix : {true, false}) {
        // Each pass builds its own context around a config with the flag set. Only the groups
        // system comes from it; the buildings are those of _battle.
        battle_testing::BattleTestContext context(
            [fix] {
                GameplayConfig config = battle_testing::FighterConfig();
                config.RemoteConfigData.IsFixWavesSourceAndTargetEnabled = fix;
                return config;
            }(),
            7, true);
        context.Start();
        _battle.Play({{PlayerType::Player, 5}, {PlayerType::Second, 5}});
        FighterGroupsSystem& groups = context.Resolve<FighterGroupsSystem>();
        FighterGroup& group = *groups.GetGroup(groups.CreateNewGroup(PlayerType::Player, At(0), At(1)));
        // With the flag off the group comes out reversed: the building passed as target is its
        // source.
        EXPECT_EQ(group.Source(), fix ? &At(0) : &At(1));
        EXPECT_EQ(group.Target(), fix ? &At(1) : &At(0));
        context.Container().Dispose();
    }
}

TEST_F(FighterSendingTest, GroupsFollowTheirMembersAmounts) {
    _battle.Play({{PlayerType::Player, 0}, {PlayerType::Second, 0}});
    const int id = Groups().CreateNewGroup(PlayerType::Player, At(0), At(1));
    FighterGroup& group = *Groups().GetGroup(id);
    int groupDied = 0;
    // Fires once, when the last member has left.
    group.Died.Subscribe([&groupDied](FighterGroup&) { ++groupDied; });
    Fighter& first = SpawnAt(At(0), At(1), 3);
    Fighter& second = SpawnAt(At(0), At(1), 3);
    Groups().AddFighterToGroup(id, first);
    Groups().AddFighterToGroup(id, second);
    EXPECT_EQ(group.Amount(), 6);
    first.SetAmount(1);
    // The group follows a member's change at once: 1 + 3 = 4.
    EXPECT_EQ(group.Amount(), 4);
    Spawner().DespawnFighter(first);
    Spawner().DespawnFighter(second);
    EXPECT_EQ(groupDied, 1);
    // From here the group is looked up by its id, as the reference may no longer be valid once the
    // group has died.
    EXPECT_EQ(Groups().GetGroup(id), nullptr);
    EXPECT_EQ(Groups().GroupsCount(), 0);
}

TEST_F(FighterSendingTest, MoreThan256LiveSendsKeepTheirOwnCounts) {
    _battle.Play({{PlayerType::Player, 0}, {PlayerType::Second, 0}});
    std::vector<FighterGroup*> groups;
    std::vector<Fighter*> fighters;
    for (int i = 0; i < 300; ++i) {
        const int id = Groups().CreateNewGroup(PlayerType::Player, At(0), At(1));
        // Ids wrap at 256, so group 256 gets id 0 again and the last 44 groups take over slots
        // already in use.
        EXPECT_EQ(id, i % 256);
        groups.push_back(Groups().GetGroup(id));
        fighters.push_back(&SpawnAt(At(0), At(1), 2));
        Groups().AddFighterToGroup(id, *fighters.back());
    }
    // Counts the occupied slots, not the 300 groups that still have fighters.
    EXPECT_EQ(Groups().GroupsCount(), 256);
    // Group 0 was pushed out of its slot by group 256 but still counts its fighter.
    EXPECT_EQ(groups[0]->Amount(), 2);
    EXPECT_NE(groups[0], groups[256]);
    // This fighter belongs to the displaced group, whose end must not clear the slot that group
    // 256 now holds.
    Spawner().DespawnFighter(*fighters[0]);
    EXPECT_EQ(Groups().GetGroup(0), groups[256]) << "the old group leaving keeps the new one in its slot";
    EXPECT_EQ(groups[256]->Amount(), 2);
    // Now the slot's current owner ends, so the slot is freed: 256 - 1 = 255.
    Spawner().DespawnFighter(*fighters[256]);
    EXPECT_EQ(Groups().GetGroup(0), nullptr);
    EXPECT_EQ(Groups().GroupsCount(), 255);
}

// Arrival rule: (target owner, population, limit, hard cap, fighter amount) -> result.
TEST_F(FighterSendingTest, OccupationTable) {
    struct Case {
        PlayerType TargetOwner;
        int Population;
        bool HardCap;
        int Amount;
        bool Result;
        PlayerType OwnerAfter;
        int PopulationAfter;
        int Overflow;
    };
    // Own units are added: 48 + 5 = 53 may pass the limit of 50, while the hard cap stops at 50
    // and returns 3 as overflow. Others are subtracted: 10 against 10 leaves 0 but no capture, and
    // 11 against 10 captures with 1 left. An empty building falls to a single unit.
    const Case cases[] = {
        {PlayerType::Player, 48, false, 5, true, PlayerType::Player, 53, 0},
        {PlayerType::Player, 48, true, 5, true, PlayerType::Player, 50, 3},
        {PlayerType::Second, 10, false, 10, false, PlayerType::Second, 0, 0},
        {PlayerType::Second, 10, false, 11, true, PlayerType::Player, 1, 0},
        {PlayerType::Second, 0, false, 1, true, PlayerType::Player, 1, 0},
        {PlayerType::Neutral, 3, false, 2, false, PlayerType::Neutral, 1, 0},
    };
    for (const Case& c : cases) {
        _battle.Play({{PlayerType::Player, 0}, {c.TargetOwner, c.Population, 0.0f, 50}});
        Building& target = At(1);
        target.GetPopulation().SetHardCapByModifierEnabled(c.HardCap, false);
        Fighter& fighter = SpawnAt(At(0), target, c.Amount);
        // Starts at -1, so the expected zeros prove that TryOccupy writes the overflow even when
        // there is none.
        int overflow = -1;
        const bool result =
            _battle.Context.Resolve<BuildingOccupyService>().TryOccupy(target, fighter, overflow);
        EXPECT_EQ(result, c.Result) << c.Population << " + " << c.Amount;
        EXPECT_EQ(target.Owner(), c.OwnerAfter) << c.Population << " + " << c.Amount;
        EXPECT_EQ(target.CurrentPopulation(), c.PopulationAfter) << c.Population << " + " << c.Amount;
        EXPECT_EQ(overflow, c.Overflow) << c.Population << " + " << c.Amount;
    }
}

TEST_F(FighterSendingTest, ACaptureStopsTheCapturedBuildingsSend) {
    _battle.Play({{PlayerType::Player, 0}, {PlayerType::Second, 40}, {PlayerType::Neutral, 0}});
    Sender().SpawnAndSend(At(1), At(2), false);
    // 40 units need eight waves of five, so the send is still under way after the first.
    ASSERT_TRUE(Sender().IsSending(At(1)));
    // Emptied so that the three arriving units are enough to capture it.
    At(1).RemovePopulation(At(1).CurrentPopulation());
    Fighter& fighter = SpawnAt(At(0), At(1), 3);
    int overflow = 0;
    EXPECT_TRUE(_battle.Context.Resolve<BuildingOccupyService>().TryOccupy(At(1), fighter, overflow));
    EXPECT_FALSE(Sender().IsSending(At(1)));
}

// The same fixture with stacking on, where one fighter can carry several units.
class FighterStackedSendingTest : public FighterSendingTest {
protected:
    FighterStackedSendingTest() : FighterSendingTest(true) {}
};

TEST_F(FighterStackedSendingTest, UnitsNoKeptStackCarriesGoBackHome) {
    _battle.Play({{PlayerType::Player, 40}, {PlayerType::Second, 100}});
    std::vector<int> amounts;
    Waves().Created.Subscribe([&amounts](Wave& wave) {
        for (const FighterSpawnInfo* info : wave.Fighters()) {
            amounts.push_back(info->Amount);
        }
    });
    // 40 units at cap 20 and base 1: twenty stacks of 2, five a wave.
    EXPECT_EQ(Sender().SpawnAndSend(At(0), At(1), false), 40);
    // Five fighters of 2 units have left, so 40 - 10 = 30 remain.
    EXPECT_EQ(amounts, std::vector<int>(5, 2));
    EXPECT_EQ(At(0).CurrentPopulation(), 30);
    // Leaves 3 units, fewer than the running send still planned to take. The stack size of 2 was
    // settled at the start and is kept, so one stack goes and one unit stays.
    At(0).RemovePopulation(27);
    _battle.Context.Step(60);
    EXPECT_EQ(amounts, std::vector<int>(6, 2)) << "3 units at home: one stack of 2 leaves";
    EXPECT_EQ(At(0).CurrentPopulation(), 1) << "the unit no stack carries stays home";
    EXPECT_FALSE(Sender().IsSending(At(0))) << "the next wave found too little for one stack";
}

TEST_F(FighterSendingTest, SteadyFramesAllocateNothing) {
    if (!testing_support::AllocationCounter::Supported()) {
        GTEST_SKIP() << "needs the sanitizers' allocation hooks";
    }
    _battle.Context.Meta.SetForAll(app::EUpgradeType::Speed, 0.05f);
    _battle.Play({{PlayerType::Player, 0}, {PlayerType::Second, 0}});
    // Room for more than the 600 fighters spawned below.
    Spawner().Reserve(1024);
    // Two owners crossing on parallel tracks, never touching, plus fighters of one owner in a crowd.
    for (int i = 0; i < 300; ++i) {
        // Tracks of one owner are 1 unit apart, with the opposing track halfway between them.
        const float y = static_cast<float>(i) * 1.0f;
        const glm::vec2 right[] = {{0.0f, y}, {60.0f, y}};
        const glm::vec2 left[] = {{60.0f, y + 0.5f}, {0.0f, y + 0.5f}};
        Spawner().Spawn(PlayerType::Player, right[0], 0.0f, &At(0), &At(1), right, 1);
        Spawner().Spawn(PlayerType::Second, left[0], 180.0f, &At(1), &At(0), left, 1);
    }
    // A few frames grow the step's reused buffers; the parallel batches themselves never allocate.
    _battle.Context.Step(3);
    testing_support::AllocationCounter counter;
    counter.Start();
    _battle.Context.Step(30);
    EXPECT_EQ(counter.Stop(), 0u);
    // All 600 are still there, so the measured steps ran under the full load and nobody collided
    // or arrived.
    EXPECT_EQ(Spawner().ActiveFightersCount(), 600);
}

}  // namespace
}  // namespace brevok::Gameplays

namespace brevok::Gameplays {
namespace {

// Sends 2000 units as 400 waves of five, the first inside the call and 399 from the loop.
TEST_F(FighterSendingTest, ABigSendLeavesWholeInWavesOfFive) {
    _battle.Play({{PlayerType::Player, 2000, 0.0f, 5000}, {PlayerType::Second, 50}});
    EXPECT_EQ(Sender().SpawnAndSend(At(0), At(1), false), 2000);
    EXPECT_EQ(At(0).CurrentPopulation(), 1995);
    // The frame limit ends the loop even if the send never finishes; the checks below would then
    // fail.
    for (int frame = 0; frame < 2000 && Sender().IsSending(At(0)); ++frame) {
        for (int step = 0; step < 50; ++step) {
            // Only the battle clock and the sender advance here. The fighters are not moved, so
            // none arrives or collides and all 2000 can be counted at the end.
            _battle.Context.BattleTime().Advance();
        }
        Sender().Step();
    }
    EXPECT_EQ(Spawner().ActiveFightersCount(), 2000);
    EXPECT_EQ(At(0).CurrentPopulation(), 0);
}

}  // namespace
}  // namespace brevok::Gameplays
