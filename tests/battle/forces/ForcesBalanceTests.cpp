/*
 * Checks the running totals of each side's strength, which are the population of its buildings
 * plus its fighters in flight, and the events raised when sides come and go. The fixture builds a
 * small level from a template, loads it and records events as text, so tests can compare their
 * exact order. Fighters are then spawned, changed, landed or killed through the spawner, and the
 * totals are read back. A long random run finally compares the totals with a plain recount, with
 * and without stacking.
 */
#include "battle/forces/ForcesBalance.h"

#include <memory>
#include <random>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "battle/buildings/Building.h"
#include "battle/levels/LevelInfo.h"
#include "battle/levels/LevelTemplate.h"
#include "battle/levels/LevelTemplateFactory.h"
#include "battle/signals/EventUIDispatcher.h"
#include "battle/fighters/Fighter.h"
#include "battle/fighters/FightersSpawner.h"
#include "battle/support/BattleTestContext.h"
#include "battle/support/FighterBattle.h"

namespace brevok::Gameplays {
namespace {

using app::PlayerType;

// A stage of one building per owner given, each with a fixed start population and no production.
LevelTemplate OneStage(const std::vector<std::pair<PlayerType, int>>& buildings) {
    LevelTemplate level;
    level.Name = "forces";
    // The reference stays valid because no further stage is added; the building entry is fetched
    // anew for each turn, since its list keeps growing.
    LevelTemplate::StageEntry& stage = level.Stages.emplace_back();
    float x = 0.0f;
    for (const auto& [owner, population] : buildings) {
        LevelTemplate::BuildingEntry& entry = stage.Buildings.emplace_back();
        entry.Settings.Position = {x, 0.0f};
        // Keeps the buildings 3 units apart on one line, in the order given, so tests can address
        // them by index.
        x += 3.0f;
        entry.Settings.StartOwner = owner;
        entry.Settings.PopulationStats.IsOverride = true;
        // The leading 0 turns production off. Populations then change only through fighters, which
        // is what lets the tests expect exact totals.
        entry.Settings.PopulationStats.Override = {0.0f, population, 100};
        if (owner == PlayerType::Player) {
            entry.Spawn = SpawnPoint::ESpawnType::Player;
        }
    }
    return level;
}

class ForcesBalanceTest : public ::testing::Test {
protected:
    // Stacking is chosen at construction because the context takes its config there. The default
    // lets the test framework create the fixture without arguments.
    explicit ForcesBalanceTest(bool stacking = true) : _context(Config(stacking)) {}

    // Static because it runs while _context is still being constructed.
    static GameplayConfig Config(bool stacking) {
        GameplayConfig config;
        config.RemoteConfigData.IgnoreRemoteConfig = true;
        config.RemoteConfigData.IsVisualStackingEnabled = stacking;
        return config;
    }

    void SetUp() override {
        _context.Start();
        ForcesBalance& forces = Forces();
        // Subscribed before any Play, so the events raised while a level loads are recorded as
        // well.
        forces.PlayerAppeared.Subscribe(
            [this](PlayerType side) { _events.push_back("appeared " + Name(side)); });
        forces.PlayerDisappeared.Subscribe(
            [this](PlayerType side) { _events.push_back("disappeared " + Name(side)); });
        forces.PlayerDied.Subscribe([this](PlayerType side) { _events.push_back("died " + Name(side)); });
        forces.PlayerCountChanged.Subscribe(
            [this](int count) { _events.push_back("count " + std::to_string(count)); });
    }

    // The level is destroyed before the context, as it is declared later. Unloading first keeps
    // the controller from holding a level that is gone.
    void TearDown() override { _context.LevelController.Unload(); }

    // Uses the enum value as an index into the name table, so the side must be one of the listed
    // players.
    static std::string Name(PlayerType side) {
        return std::string(app::PlayerTypeExtensions::ALL_PLAYERS_NAMES[static_cast<std::size_t>(side)]);
    }

    // Instantiates, sets up with every start owner kept, loads and starts the battle.
    LevelInfo& Play(const std::vector<std::pair<PlayerType, int>>& buildings) {
        std::vector<PlayerType> owners;
        for (const auto& entry : buildings) {
            owners.push_back(entry.first);
        }
        // The controller lets the old level go before it is destroyed, as the real one does.
        _context.LevelController.Unload();
        // The assignment destroys the previous level, so references obtained from At before this
        // point are dead afterwards.
        _level = _context.Resolve<LevelTemplateFactory>().Instantiate(OneStage(buildings));
        int stage = 0;
        _level->ChangeCurrentStage(stage, 0);
        auto list = _level->CurrentBuildings();
        for (std::size_t i = 0; i < list.size(); ++i) {
            // Pairs buildings and owners by index, which relies on the stage keeping the
            // template's order.
            list[i]->SetStartOwner(owners[i]);
        }
        // Loading comes after the owners are set, because the sides that appear at load are the
        // ones holding buildings at that moment.
        _context.LevelController.Load(*_level);
        _level->StartCurrentStage();
        _context.Resolve<EventUIDispatcher>().RaiseStreamSignal(Signals::UI::Started);
        return *_level;
    }

    ForcesBalance& Forces() { return _context.Resolve<ForcesBalance>(); }
    // Valid only after Play, and the index isn't checked.
    Building& At(int index) { return *_level->CurrentBuildings()[static_cast<std::size_t>(index)]; }

    battle_testing::BattleTestContext _context;
    std::unique_ptr<LevelInfo> _level;
    std::vector<std::string> _events;
};

TEST_F(ForcesBalanceTest, AtLoadSidesWithBuildingsAppearNeutralLast) {
    Play({{PlayerType::Neutral, 5},
          {PlayerType::Player, 10},
          {PlayerType::Second, 10},
          {PlayerType::Third, 4}});

    // Neutral is listed first yet appears last. The count comes once, after all sides, and
    // includes Neutral.
    EXPECT_EQ(_events, (std::vector<std::string>{"appeared Player", "appeared Second", "appeared Third",
                                                 "appeared Neutral", "count 4"}));
    EXPECT_EQ(Forces().GetPlayerFullAmount(PlayerType::Second), 10.0f);
    EXPECT_EQ(Forces().GetPlayerZones(PlayerType::Third), 1);
    // Player and Second tie at 10, and the tie goes to Player.
    EXPECT_EQ(Forces().GetPlayerWithMaximumFighters(), std::make_pair(PlayerType::Player, 10));
}

TEST_F(ForcesBalanceTest, ACapturedBotStaysAliveUntilItsLastFighterIsGone) {
    Play({{PlayerType::Player, 20}, {PlayerType::Second, 3}, {PlayerType::Neutral, 1}});
    // Two of the bot's three units leave for the neutral building, so one is left at home.
    Fighter& botFighter = _context.Spawner.Spawn(At(1), At(2), 2);
    // Drops the events of loading, so the checks see only what follows.
    _events.clear();

    // Five units against the one left take the bot's only building. No event may follow, since two
    // of its units are still in flight.
    _context.Spawner.Land(_context.Spawner.Spawn(At(0), At(1), 5));
    _context.Step();
    EXPECT_EQ(_events, std::vector<std::string>{});
    EXPECT_TRUE(Forces().IsPlayerAlive(PlayerType::Second));
    // Those two units beat the single neutral one. The bot holds a building again and Neutral,
    // left with nothing, is the side that goes.
    _context.Spawner.Land(botFighter);
    _context.Step();

    EXPECT_EQ(_events, (std::vector<std::string>{"disappeared Neutral", "count 2", "died Neutral"}));
    EXPECT_EQ(Forces().GetPlayerZones(PlayerType::Second), 1);
}

TEST_F(ForcesBalanceTest, ALastCaptureRaisesDisappearedWhileCountingThenDied) {
    Play({{PlayerType::Player, 20}, {PlayerType::Second, 3}});
    _events.clear();

    _context.Spawner.Land(_context.Spawner.Spawn(At(0), At(1), 5));
    // One frame of one battle step.
    _context.Step(1, 0.02);

    // The side disappears first, then the new count is given, and died comes last. Code listening
    // for the death therefore already sees the lower count.
    EXPECT_EQ(_events, (std::vector<std::string>{"disappeared Second", "count 1", "died Second"}));
    EXPECT_FALSE(Forces().IsAnyBotAlive());
}

TEST_F(ForcesBalanceTest, ASideOwningABuildingWithNoPopulationIsAlive) {
    // Second has neither units nor fighters, so owning the building is all that keeps it alive.
    Play({{PlayerType::Player, 5}, {PlayerType::Second, 0}});
    _context.Step();

    EXPECT_TRUE(Forces().IsPlayerAlive(PlayerType::Second));
    EXPECT_EQ(Forces().GetPlayerFullAmount(PlayerType::Second), 0.0f);
}

TEST_F(ForcesBalanceTest, LoadingANewLevelDropsEverySideBeforeTheNewOnesAppear) {
    Play({{PlayerType::Player, 5}, {PlayerType::Second, 5}});
    _events.clear();

    Play({{PlayerType::Player, 5}, {PlayerType::Fourth, 5}});

    // No side is reported as died, because unloading a level is not a death. No count is reported
    // either: there are two sides before and after.
    EXPECT_EQ(_events, (std::vector<std::string>{"disappeared Player", "disappeared Second",
                                                 "appeared Player", "appeared Fourth"}));
}

TEST_F(ForcesBalanceTest, WithStackingTotalsReturnToThePopulationOnceEveryFighterIsGone) {
    Play({{PlayerType::Player, 40}, {PlayerType::Second, 40}, {PlayerType::Neutral, 10}});
    auto& spawner = _context.Spawner;
    // Player sends 12 + 8 and Second 15 + 6. The second fighter flies to its own building.
    Fighter& a = spawner.Spawn(At(0), At(1), 12);
    Fighter& b = spawner.Spawn(At(0), At(0), 8);
    Fighter& c = spawner.Spawn(At(1), At(0), 15);
    Fighter& d = spawner.Spawn(At(1), At(2), 6);
    _context.Step();
    // Sending units moves them from population to flight without changing the full total: 20 at
    // home and 20 in flight are still 40. Second has 15 + 6 = 21 in flight.
    EXPECT_EQ(Forces().GetPlayerFullAmount(PlayerType::Player), 40.0f);
    EXPECT_EQ(Forces().GetPlayerFreeAmount(PlayerType::Second), 21.0f);

    // Fighters meet in flight and lose units on both sides.
    a.SetAmount(4);
    c.SetAmount(7);
    _context.Step();
    // The first fighter is down to 4 and the other still has 8, which makes 12.
    EXPECT_EQ(Forces().GetPlayerFreeAmount(PlayerType::Player), 12.0f);
    spawner.Kill(a, PlayerType::Second);
    spawner.Land(b);
    spawner.Land(c);
    // Set to zero before the kill, so removing the fighter must not subtract its units a second
    // time.
    d.SetAmount(0);
    spawner.Kill(d, PlayerType::Neutral);
    _context.Step();

    for (PlayerType side : {PlayerType::Player, PlayerType::Second, PlayerType::Neutral}) {
        SCOPED_TRACE(Name(side));
        // The expected total is read from the buildings, so the check doesn't depend on how many
        // units each landing costs.
        float population = 0.0f;
        for (const Building* building : _level->CurrentBuildings()) {
            population +=
                building->Owner() == side ? static_cast<float>(building->CurrentPopulation()) : 0.0f;
        }
        EXPECT_EQ(Forces().GetPlayerFreeAmount(side), 0.0f);
        EXPECT_EQ(Forces().GetPlayerFullAmount(side), population);
    }
}

// Runs the same fixture with visual stacking switched off.
class ForcesBalanceWithoutStackingTest : public ForcesBalanceTest {
protected:
    ForcesBalanceWithoutStackingTest() : ForcesBalanceTest(false) {}
};

TEST_F(ForcesBalanceWithoutStackingTest, EachFighterCountsOne) {
    Play({{PlayerType::Player, 40}, {PlayerType::Second, 40}});

    Fighter& fighter = _context.Spawner.Spawn(At(0), At(1), 12);
    // Changing the amount must leave the totals alone here, since a fighter counts one whatever it
    // carries.
    fighter.SetAmount(3);
    _context.Step(1, 0.02);

    EXPECT_EQ(Forces().GetPlayerFreeAmount(PlayerType::Player), 1.0f);
    // The building gave up 12 of its 40, and the fighter counts one: 28 + 1 = 29.
    EXPECT_EQ(Forces().GetPlayerFullAmount(PlayerType::Player), 29.0f);
    _context.Spawner.Land(fighter);
    // Read without a step in between, so landing has to update the flight total at once.
    EXPECT_EQ(Forces().GetPlayerFreeAmount(PlayerType::Player), 0.0f);
}

// The pool's fighters are found by their slot: after thousands of spawns, amount changes and
// despawns in any order, with slots reused many times over, each side's fighters in flight still
// count what a recount of the live fighters gives.
TEST(ForcesBalancePoolTest, FreeAmountsEqualARecountAfterManySpawnsChangesAndDespawns) {
    for (const bool stacking : {true, false}) {
        SCOPED_TRACE(stacking ? "stacking" : "one unit a fighter");
        battle_testing::FighterBattle battle(stacking);
        LevelInfo& level = battle.Play({{PlayerType::Player, 50},
                                        {PlayerType::Second, 50},
                                        {PlayerType::Third, 50},
                                        {PlayerType::Neutral, 10}});
        auto& spawner = battle.Context.Resolve<FightersSpawner>();
        auto& forces = battle.Context.Resolve<ForcesBalance>();
        const auto buildings = level.CurrentBuildings();
        // The fixed seed gives the same sequence on every run, so a failing round can be repeated.
        std::mt19937 random(3);
        std::vector<Fighter*> live;
        // Adds up the live fighters from scratch. The sums are small whole numbers, which float
        // holds exactly, so comparing with plain equality works.
        const auto recount = [&](PlayerType side) {
            float units = 0.0f;
            for (const Fighter* fighter : live) {
                if (fighter->Owner() == side) {
                    units += stacking ? static_cast<float>(fighter->Amount()) : 1.0f;
                }
            }
            return units;
        };
        for (int round = 0; round < 3000; ++round) {
            // Half the rounds spawn, a fifth change an amount and three in ten despawn. An empty
            // list forces a spawn, which also keeps the modulo by its size from dividing by zero.
            const unsigned pick = random() % 10;
            if (pick < 5 || live.empty()) {
                // Only the first three buildings send, one for each counted side, and all aim at
                // the neutral one. The battle is never stepped in this loop, so the kept pointers
                // stay good until the test despawns a fighter itself.
                Building& source = *buildings[random() % 3];
                Building& target = *buildings[3];
                const glm::vec2 path[] = {source.Position2D(), target.Position2D()};
                FighterSpawnInfo& info = spawner.Spawn(source.Owner(), source.Position2D(), 0.0f, &source,
                                                       &target, path, 1 + static_cast<int>(random() % 9));
                live.push_back(info.TheFighter);
            } else if (pick < 7) {
                live[random() % live.size()]->SetAmount(1 + static_cast<int>(random() % 9));
            } else {
                const std::size_t at = random() % live.size();
                Fighter* leaving = live[at];
                // Fills the gap with the last entry, as the order doesn't matter. The pointer
                // leaves the list before the fighter is despawned, so a recount never reads one
                // that has gone back to the pool.
                live[at] = live.back();
                live.pop_back();
                spawner.DespawnFighter(*leaving);
            }
            // Compares on every 250th round, from 0 to 2750. The loop after this one covers the
            // rounds that follow the last of these.
            if (round % 250 == 0) {
                for (PlayerType side : {PlayerType::Player, PlayerType::Second, PlayerType::Third}) {
                    ASSERT_EQ(forces.GetPlayerFreeAmount(side), recount(side)) << "round " << round;
                }
            }
        }
        for (PlayerType side : {PlayerType::Player, PlayerType::Second, PlayerType::Third}) {
            EXPECT_EQ(forces.GetPlayerFreeAmount(side), recount(side));
        }
        // Whatever is left goes with the level.
        spawner.DespawnAllFighters();
        // The pointers refer to fighters that are no longer in play, so they are dropped together
        // with them.
        live.clear();
        for (PlayerType side : {PlayerType::Player, PlayerType::Second, PlayerType::Third}) {
            EXPECT_EQ(forces.GetPlayerFreeAmount(side), 0.0f);
        }
    }
}

}  // namespace
}  // namespace brevok::Gameplays
