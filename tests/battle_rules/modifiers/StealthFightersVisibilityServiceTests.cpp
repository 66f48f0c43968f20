// Stealth on a battle's fighters: the reveal distances of the player's buildings and fighters, the
// own-hidden mode, the reveals of spawns and captures, the grid's answers against every pair on a
// random layout, and a frame's pass without allocation.
#include "battle_rules/modifiers/StealthFightersVisibilityService.h"

#include <memory>
#include <random>
#include <vector>

#include <gtest/gtest.h>

#include "battle/data/BattleStepEvents.h"
#include "battle/fighters/FightersSpawner.h"
#include "battle_rules/modifiers/VisibilityBattle.h"
#include "support/AllocationCounter.h"

namespace brevok::Gameplays::BattleModifiers {
namespace {

using app::PlayerType;
using battle_testing::SceneBuilding;
using modifiers_testing::ConfigWith;
using modifiers_testing::VisibilityBattle;

// 100 units apart: the player's base at 0 (scale 1), a bot's at 100, and at 200 the target whose
// scale 2.5 gives every fighter a radius of 0.5.
const std::vector<SceneBuilding> Row = {{PlayerType::Player, 10, 0.0f, 100, 1.0f},
                                        {PlayerType::Second, 10, 0.0f, 100, 1.0f},
                                        {PlayerType::Neutral, 10, 0.0f, 100, 2.5f}};
// Indexes into Row. Play places the buildings 100 units apart, so an index times 100 is the
// building's x.
constexpr int Base = 0;
constexpr int BotBase = 1;
constexpr int Target = 2;

// Both reveals are on by default, so a test names only the ones it turns off.
std::shared_ptr<const StealthBattleModifierConfig> Stealth(bool ownHidden, bool buildingReveal = true,
                                                           bool fighterReveal = true) {
    auto config = std::make_shared<StealthBattleModifierConfig>();
    config->IsOwnFightersHidden = ownHidden;
    config->IsBuildingRevealEnabled = buildingReveal;
    config->IsFighterRevealEnabled = fighterReveal;
    return config;
}

class StealthBattle : public VisibilityBattle {
public:
    explicit StealthBattle(std::shared_ptr<const StealthBattleModifierConfig> config = Stealth(false),
                           EBattleModifierType kind = EBattleModifierType::STEALTH)
        : VisibilityBattle(ConfigWith({std::move(config)})) {
        // The kind is chosen before Play, because the battle takes its modifier when it starts.
        // Passing NONE keeps the same config and layout but leaves stealth off.
        SetModifier(kind);
        Play(Row, 100.0f);
    }
    StealthFightersVisibilityService& Service() { return Resolve<StealthFightersVisibilityService>(); }
    // Enemy and Ours both head for Target, whose scale gives them the 0.5 radius that the
    // distances in these tests count on.
    Fighter& Enemy(glm::vec2 at) { return Spawn(PlayerType::Second, at, BotBase, Target); }
    Fighter& Ours(glm::vec2 at) { return Spawn(PlayerType::Player, at, Base, Target); }
};

TEST(StealthFightersVisibilityServiceTest, EnemiesShowWithinTheRevealDistances) {
    struct Case {
        const char* Name;
        EBattleModifierType Kind;
        glm::vec2 Enemy;
        bool WithPlayerFighter;  // one at (50, 0), 50 units from either base
        bool Visible;
    };
    // Distances include the edge: 4 + 1 + 0.5 makes 5.5, which is visible, while 6 is not. Near a
    // fighter the sum is 3 + 0.5 + 0.5, so 4 shows and 4.2 does not. The cases at x 50 are at
    // least 50 units from either base, so only the fighter can reveal there.
    const Case cases[] = {
        {"5.5 from the base: 4 + scale 1 + radius 0.5",
         EBattleModifierType::STEALTH,
         {0.0f, 5.5f},
         false,
         true},
        {"6 from the base", EBattleModifierType::STEALTH, {0.0f, 6.0f}, false, false},
        {"4 from a player fighter: 3 + 0.5 + 0.5", EBattleModifierType::STEALTH, {50.0f, 4.0f}, true, true},
        {"4.2 from a player fighter", EBattleModifierType::STEALTH, {50.0f, 4.2f}, true, false},
        {"far from everything", EBattleModifierType::STEALTH, {50.0f, 40.0f}, true, false},
        {"no modifier", EBattleModifierType::NONE, {50.0f, 40.0f}, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        StealthBattle battle(Stealth(false), c.Kind);
        Fighter& enemy = battle.Enemy(c.Enemy);
        if (c.WithPlayerFighter) {
            battle.Ours({50.0f, 0.0f});
        }
        // The radius is part of every expected distance, so a different one would make the cases
        // below fail for the wrong reason.
        ASSERT_FLOAT_EQ(enemy.Data().CollisionRadius, 0.5f);

        battle.Service().Tick();

        EXPECT_EQ(enemy.IsVisibleByModifier(), c.Visible);
    }
}

TEST(StealthFightersVisibilityServiceTest, OwnHiddenModeShowsThePlayersFightersOnlyNearItsBuildings) {
    // Both settings must give the same result, because the own-hidden mode overrides the fighter
    // reveal.
    for (const bool fighterReveal : {true, false}) {
        SCOPED_TRACE(fighterReveal ? "fighter reveal on" : "fighter reveal off");
        StealthBattle battle(Stealth(true, true, fighterReveal));
        // At 3 units it is well inside the base's reach of 5.5, while the next fighter, 50 units
        // away, is far outside it.
        Fighter& nearBase = battle.Ours({0.0f, 3.0f});
        Fighter& away = battle.Ours({50.0f, 0.0f});
        // One unit from a player fighter is inside the usual reach of 4, so only the mode can keep
        // this enemy hidden.
        Fighter& enemyNextToIt = battle.Enemy({50.0f, 1.0f});
        // Read before the tick, since the tick reveals the fighter near the base and its hidden
        // state at spawn could no longer be seen.
        const bool hiddenAtSpawn = !nearBase.IsVisibleByModifier() && !away.IsVisibleByModifier();

        battle.Service().Tick();

        EXPECT_TRUE(hiddenAtSpawn);
        EXPECT_TRUE(nearBase.IsVisibleByModifier());
        EXPECT_FALSE(away.IsVisibleByModifier());
        EXPECT_FALSE(enemyNextToIt.IsVisibleByModifier()) << "own fighters reveal nothing in this mode";
        // The service reports the effective setting, so this is false even in the round whose
        // config turns the fighter reveal on.
        EXPECT_FALSE(battle.Service().IsFighterRevealEnabled());
    }
}

TEST(StealthFightersVisibilityServiceTest, SpawnsAndCapturesRevealBetweenFrames) {
    StealthBattle battle;
    Fighter& enemy = battle.Enemy({50.0f, 2.0f});
    // It stands 4 units from the bot's base, which reveals nothing while a bot owns it but reaches
    // 5.5 once the player does.
    Fighter& nearBotBase = battle.Enemy({100.0f, 4.0f});
    ASSERT_FALSE(enemy.IsVisibleByModifier()) << "hidden from its spawn";
    ASSERT_FALSE(nearBotBase.IsVisibleByModifier());

    // No tick is run in this test, so both reveals have to come from handling the spawn and the
    // capture themselves.
    battle.Ours({50.0f, 0.0f});
    battle.At(BotBase).ChangeOwnerByOccupy(PlayerType::Player);

    EXPECT_TRUE(enemy.IsVisibleByModifier()) << "the player's new fighter revealed it";
    EXPECT_TRUE(nearBotBase.IsVisibleByModifier()) << "the captured base revealed it";
}

TEST(StealthFightersVisibilityServiceTest, WithNoRevealEnemiesStayHiddenAndThePassDoesNotRun) {
    StealthBattle battle(Stealth(false, false, false));
    // The enemy is 1 unit from the base and 1 from the player's fighter, so either reveal would
    // show it if it were on.
    Fighter& enemy = battle.Enemy({0.0f, 1.0f});
    battle.Ours({0.0f, 2.0f});

    battle.Service().Tick();

    EXPECT_FALSE(enemy.IsVisibleByModifier());
    EXPECT_TRUE(battle.Service().EnemyFighters().size() == 1) << "kept from the spawn, no pass rebuilt it";
}

// The grid's answers are every pair's: random fighters of random sizes around a few of the player's
// buildings, moved and thinned between passes, then joined by more and by a few far away.
TEST(StealthFightersVisibilityServiceTest, TheGridGivesTheAnswersOfEveryPair) {
    std::vector<SceneBuilding> row = {{PlayerType::Player, 10, 0.0f, 100, 1.0f},
                                      {PlayerType::Second, 10, 0.0f, 100, 1.5f},
                                      {PlayerType::Player, 10, 0.0f, 100, 0.8f},
                                      {PlayerType::Third, 10, 0.0f, 100, 2.5f}};
    VisibilityBattle battle;
    battle.SetModifier(EBattleModifierType::STEALTH);
    // At 20 units apart, the player's buildings stand at x 0 and 40 and the bots' at 20 and 60.
    battle.Play(row, 20.0f);
    StealthFightersVisibilityService& service = battle.Resolve<StealthFightersVisibilityService>();
    // The fixed seed repeats the same sequence on each run, so a failure can be reproduced.
    std::mt19937 random(42);
    std::uniform_real_distribution<float> x(-10.0f, 70.0f);
    std::uniform_real_distribution<float> y(-25.0f, 25.0f);
    std::uniform_int_distribution<int> building(0, 3);
    for (int i = 0; i < 400; ++i) {
        // Even numbers go to the player and odd ones to the bots, with odd multiples of 3 going to
        // Third: of 400 fighters, 200 are the player's, 67 Third's and 133 Second's.
        const PlayerType owner =
            i % 2 == 0 ? PlayerType::Player : (i % 3 == 0 ? PlayerType::Third : PlayerType::Second);
        // The target is drawn at random because its scale decides the fighter's radius, which
        // gives a mix of sizes.
        battle.Spawn(owner, {x(random), y(random)}, owner == PlayerType::Player ? 0 : 1, building(random));
    }
    FightersSpawner& spawner = battle.Resolve<FightersSpawner>();

    for (int pass = 0; pass < 3; ++pass) {
        SCOPED_TRACE(pass);
        service.Tick();

        int visible = 0;
        int hidden = 0;
        for (Fighter* enemy : service.EnemyFighters()) {
            // The slow check against every pair is the reference; the grid only has to give the
            // same answers in less work.
            const bool expected = service.IsVisibleByAllPairs(*enemy, service.PlayerFighters());
            EXPECT_EQ(enemy->IsVisibleByModifier(), expected);
            (expected ? visible : hidden) += 1;
        }
        // Both groups must be well filled, or a grid that showed or hid everyone could still agree
        // with the reference.
        EXPECT_GT(visible, 10);
        EXPECT_GT(hidden, 10);

        std::vector<Fighter*> fighters;
        spawner.GetActiveFighters(fighters);
        for (Fighter* fighter : fighters) {
            // Positions change after the check, so the next pass has to work from the new ones and
            // not from an old grid.
            fighter->SetPositionAndRotation({x(random), y(random)}, 0.0f);
        }
        // The second pass has fewer of the player's fighters, the third as many again.
        if (pass == 0) {
            // Looks at every third fighter and removes it if it is the player's. The loop runs
            // over the test's own list, so despawning does not disturb it.
            for (std::size_t i = 0; i < fighters.size(); i += 3) {
                if (fighters[i]->Owner() == PlayerType::Player) {
                    spawner.DespawnFighter(*fighters[i]);
                }
            }
        } else {
            for (int i = 0; i < 80; ++i) {
                battle.Spawn(PlayerType::Player, {x(random), y(random)}, 0, building(random));
            }
            // A few far away stretch the grid, so its cells grow past the reveal distance.
            for (const glm::vec2 far : {glm::vec2{-400.0f, 300.0f}, glm::vec2{450.0f, -350.0f}}) {
                battle.Spawn(PlayerType::Player, far, 0, 0);
                // The enemy is 3 units from the player fighter beside it and far from any
                // building, so it has to be found through the grid's outermost cells.
                battle.Spawn(PlayerType::Second, far + glm::vec2{3.0f, 0.0f}, 1, 0);
            }
        }
    }
}

TEST(StealthFightersVisibilityServiceTest, AFramesPassAllocatesNothing) {
    // Without counting, a result of 0 would prove nothing, so the test is skipped instead of
    // passing.
    if (!testing_support::AllocationCounter::Supported()) {
        GTEST_SKIP() << "allocations are not counted in this build";
    }
    StealthBattle battle;
    std::mt19937 random(5);
    std::uniform_real_distribution<float> x(-10.0f, 110.0f);
    std::uniform_real_distribution<float> y(-20.0f, 20.0f);
    for (int i = 0; i < 600; ++i) {
        i % 2 == 0 ? battle.Ours({x(random), y(random)}) : battle.Enemy({x(random), y(random)});
    }
    StealthFightersVisibilityService& service = battle.Service();
    std::vector<Fighter*> fighters;
    // The list is filled once, before counting starts, so that its own memory does not show up in
    // the result.
    battle.Resolve<FightersSpawner>().GetActiveFighters(fighters);
    // Fighters scatter every frame, so many fades are recorded and handed out each time.
    const auto frames = [&](int count) {
        for (int frame = 0; frame < count; ++frame) {
            for (Fighter* fighter : fighters) {
                fighter->SetPositionAndRotation({x(random), y(random)}, 0.0f);
            }
            service.Tick();
            // Dispatching is part of each frame, so handing out the recorded fades is measured
            // along with the pass.
            battle.Resolve<BattleStepEvents>().Dispatch();
        }
    };
    // Warm-up frames let the reused buffers grow to their working size, so the ten counted frames
    // show only the steady cost.
    frames(5);

    const std::size_t allocations = testing_support::CountAllocations([&] { frames(10); });

    EXPECT_EQ(allocations, 0u);
}

}  // namespace
}  // namespace brevok::Gameplays::BattleModifiers
