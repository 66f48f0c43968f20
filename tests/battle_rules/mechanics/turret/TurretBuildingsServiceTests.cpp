// How the turret service ticks the stage's turrets: where it is bound, who may pick which fighter in
// one tick, when it does nothing, and that a warmed-up tick allocates nothing.
#include "battle_rules/mechanics/turret/TurretBuildingsService.h"

#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "battle/state/GameplayStateController.h"
#include "battle_rules/mechanics/common/IBattleMechanicService.h"
#include "battle_rules/mechanics/turret/TurretBattle.h"
#include "support/AllocationCounter.h"

namespace brevok::Gameplays::BattleMechanics {
namespace {

using app::PlayerType;
using turret_testing::Kill;
using turret_testing::TurretBattle;

// The second building is placed without a turret, so one entry in Turrets() standing at building
// 0's position shows that the service takes in just the buildings that have one.
TEST(TurretBuildingsServiceTest, TheModuleBindsOneServiceAsAMechanicAndAsARuleOfTheBattleStep) {
    TurretBattle battle;
    battle.Play({{PlayerType::Player, {0.0f, 0.0f}}, {PlayerType::Second, {6.0f, 0.0f}, false}});

    std::vector<IBattleMechanicService*> mechanics =
        battle.Context.Container().ResolveAll<IBattleMechanicService>();

    ASSERT_EQ(mechanics.size(), 1u);
    // Comparing addresses shows that resolving by the interface and Service() lead to the same
    // object; a second binding with its own instance would keep separate turrets and claims.
    EXPECT_EQ(mechanics[0], static_cast<IBattleMechanicService*>(&battle.Service()));
    EXPECT_EQ(mechanics[0]->MechanicType(), EBattleMechanicType::TURRET_BUILDING);
    EXPECT_TRUE(mechanics[0]->IsActive());
    ASSERT_EQ(battle.Service().Turrets().size(), 1u);
    EXPECT_EQ(battle.Service().Turrets()[0]->ZoneData().Position2D, battle.At(0).Position2D());
}

struct ShareCase {
    // Killers runs parallel to Fighters: entry i names the killer of the fighter spawned i-th, so
    // both lists must have the same length.
    std::string Name;
    std::vector<glm::vec2> Fighters;
    // Per fighter, by spawn order: the owner of the turret that killed it, or Neutral for none.
    std::vector<PlayerType> Killers;
};

// The lone fighter at (0.5, 0.5) has the squared distance 0.5 to both turrets, so distance cannot
// settle who gets it. The turret of the building listed first picks first, and the other must then
// go without.
TEST(TurretBuildingsServiceTest, TwoTurretsNeverShootOneFighterInOneTick) {
    // Turrets of the player at x = 0 and of the third owner at x = 1, both reaching every fighter.
    const std::vector<ShareCase> cases = {
        {"a lone fighter goes to the first turret", {{0.5f, 0.5f}}, {PlayerType::Player}},
        {"the second turret takes the one the first left, though it is nearer to the first",
         {{1.5f, 0.0f}, {-0.5f, 0.0f}},
         {PlayerType::Third, PlayerType::Player}},
    };
    for (const ShareCase& c : cases) {
        TurretBattle battle;
        battle.Play({{PlayerType::Player, {0.0f, 0.0f}}, {PlayerType::Third, {1.0f, 0.0f}}});
        std::vector<Fighter*> fighters;
        for (glm::vec2 at : c.Fighters) {
            fighters.push_back(&battle.Spawn(PlayerType::Second, at));
        }

        // The service is ticked once and then the frames run, so a turret starts at most one shot
        // here, and 40 frames let that shot finish before the kills are read.
        battle.TickAndAdvance(40);

        std::vector<Kill> expected;
        for (std::size_t i = 0; i < fighters.size(); ++i) {
            if (c.Killers[i] != PlayerType::Neutral) {
                expected.push_back({fighters[i], c.Killers[i]});
            }
        }
        // The two shots may land in either order, so both lists are sorted before they are
        // compared. The killer is enough as a key because the turrets have different owners and
        // shoot once each.
        std::sort(battle.Kills.begin(), battle.Kills.end(),
                  [](const Kill& a, const Kill& b) { return a.Killer < b.Killer; });
        std::sort(expected.begin(), expected.end(),
                  [](const Kill& a, const Kill& b) { return a.Killer < b.Killer; });
        EXPECT_EQ(battle.Kills, expected) << c.Name;
    }
}

TEST(TurretBuildingsServiceTest, TheTickShootsNoOneOutsideAStartedBattleOrOnAStageWithoutTurrets) {
    struct Case {
        std::string Name;
        bool WithTurret;
        bool StopBattle;
    };
    for (const Case& c :
         {Case{"a stopped battle", true, true}, Case{"a stage without turrets", false, false}}) {
        TurretBattle battle;
        battle.Play({{PlayerType::Player, {0.0f, 0.0f}, c.WithTurret}});
        if (c.StopBattle) {
            battle.Context.Resolve<GameplayStateController>().StopGame(StopType::Leave);
        }
        // At distance 1 this fighter is within a turret's reach, so an empty kill list is due to
        // the stopped battle or the missing turret and not to the position.
        battle.Spawn(PlayerType::Second, {1.0f, 0.0f});

        battle.TickAndAdvance(40);

        EXPECT_TRUE(battle.Kills.empty()) << c.Name;
        // IsActive() follows whether the stage has turrets, not whether the battle runs: it stays
        // true after StopGame.
        EXPECT_EQ(battle.Service().IsActive(), c.WithTurret) << c.Name;
    }
}

TEST(TurretBuildingsServiceTest, AWarmedUpTickAllocatesNothingWhetherTheTurretsLookOrShoot) {
    if (!testing_support::AllocationCounter::Supported()) {
        GTEST_SKIP() << "allocation hooks need a sanitizer build";
    }
    TurretBattle battle;
    battle.Play({{PlayerType::Player, {0.0f, 0.0f}},
                 {PlayerType::Second, {20.0f, 0.0f}},
                 {PlayerType::Third, {0.0f, 20.0f}},
                 {PlayerType::Fourth, {20.0f, 20.0f}}});
    // The crowd stands between x = 10 and x = 12.99 at y = 10, out of reach of the four corner
    // turrets, so they have to check 300 rows and find nothing. Owners cycle through the values 1
    // to 4, 75 fighters each.
    for (int i = 0; i < 300; ++i) {
        battle.Spawn(static_cast<PlayerType>(1 + i % 4), {10.0f + 0.01f * static_cast<float>(i), 10.0f});
    }
    // This one stands beside turret 0 and gives it a shot to start.
    battle.Spawn(PlayerType::Second, {1.0f, 0.0f});
    TurretBuildingsService& service = battle.Service();
    // The first ticks may still grow buffers to the number of fighters; the measured ticks come
    // after that growth.
    for (int i = 0; i < 5; ++i) {
        service.Tick();
    }
    ASSERT_TRUE(battle.View(0).IsShooting());

    testing_support::AllocationCounter counter;
    counter.Start();
    // A string of 100 characters does not fit a small-string buffer, so this must allocate.
    // Without the check, a counter that saw nothing would make the zero below meaningless.
    delete new std::string(100, 'x');
    ASSERT_GE(counter.Stop(), 1u) << "the counter must see allocations";

    counter.Start();
    for (int i = 0; i < 100; ++i) {
        service.Tick();
    }
    // The count is taken before the next assertion, so whatever the test framework allocates does
    // not enter it.
    const std::size_t allocations = counter.Stop();

    EXPECT_EQ(allocations, 0u);
    EXPECT_FALSE(battle.View(1).IsShooting());
}

}  // namespace
}  // namespace brevok::Gameplays::BattleMechanics
