// The dropship on a played battle: production stops from the pre-start, every interval each owned
// building gets a drop sized by its owner's Spawn stat one after the other, and a later level's
// buildings are locked for their own battle.
#include "battle_rules/modifiers/DropshipReinforcementService.h"

#include <vector>

#include <gtest/gtest.h>

#include "battle/buildings/Building.h"
#include "battle/fighters/FightersSpawner.h"
#include "battle/state/BattleClock.h"
#include "battle_rules/modifiers/PeriodicModifiersBattle.h"

namespace brevok::Gameplays::BattleModifiers {
namespace {

using app::PlayerType;
using periodic_testing::PeriodicBattle;
using periodic_testing::Site;

// Battles are judged by building populations, by the service's count of locked populations and by
// the drops a DropRecorder collects while it steps the battle, which is why the drop test steps
// through the recorder. Production and drops both add population, so the tests on production stay
// inside the first interval of 8 seconds. Production speed and Spawn stats are set before Play.
TEST(DropshipReinforcementServiceTest, NoBuildingProducesUnderTheDropship) {
    struct Case {
        EBattleModifierType Kind;
        bool Grows;
    };
    // NONE is the control: with the same production speed its buildings must grow, so the
    // unchanged 5 under DROPSHIP is the lock's doing.
    for (const Case c : {Case{EBattleModifierType::NONE, true}, Case{EBattleModifierType::DROPSHIP, false}}) {
        PeriodicBattle battle;
        battle.ProductionSpeed = 2.0f;
        battle.Play(c.Kind, {{PlayerType::Player, 5}, {PlayerType::Second, 5}});

        // Stops short of the first drop at 8 seconds, which would add population by itself.
        battle.StepSeconds(7.5);

        EXPECT_EQ(battle.At(0).CurrentPopulation() > 5, c.Grows) << static_cast<int>(c.Kind);
        EXPECT_EQ(battle.At(1).CurrentPopulation() > 5, c.Grows) << static_cast<int>(c.Kind);
    }
}

TEST(DropshipReinforcementServiceTest, EveryIntervalEachOwnedBuildingGetsItsOwnersSpawnTruncatedOneAfterTheOther) {
    // Cut to whole fighters, 1.7 gives drops of 1 and 0.9 gives 0, while rounding to the nearest
    // would give 2 and 1.
    PeriodicBattle battle({}, true, [](battle_testing::BattleTestContext& context) {
        context.Meta.Set(PlayerType::Player, app::EUpgradeType::Spawn, 1.7f);
        context.Meta.Set(PlayerType::Second, app::EUpgradeType::Spawn, 0.9f);
    });
    battle.Play(EBattleModifierType::DROPSHIP, {{PlayerType::Player, 5},
                                                {PlayerType::Neutral, 5},
                                                {PlayerType::Player, 5},
                                                {PlayerType::Second, 5},
                                                {PlayerType::Player, 5}});
    periodic_testing::DropRecorder recorder(battle);
    const auto& drops = recorder.Drops;

    recorder.StepSeconds(7.9);
    EXPECT_TRUE(drops.empty());
    recorder.StepSeconds(1.0);

    // Second's 0.9 gives drops of 0: no fighter lands on b4.
    ASSERT_EQ(drops.size(), 3u);
    const int targets[] = {0, 2, 4};
    for (std::size_t i = 0; i < drops.size(); ++i) {
        EXPECT_EQ(drops[i].Target, &battle.At(targets[i])) << i;
        EXPECT_EQ(drops[i].Owner, PlayerType::Player) << i;
        EXPECT_EQ(drops[i].Amount, 1) << i;
    }
    // b1 (neutral) is skipped and b4's empty delivery still waits its turn.
    EXPECT_NEAR(drops[1].Time - drops[0].Time, 0.05, 0.021);
    // Second's empty delivery lies between these two and takes its own 0.05 seconds, hence twice
    // the gap.
    EXPECT_NEAR(drops[2].Time - drops[1].Time, 0.10, 0.021);
    recorder.StepSeconds(8.0);
    EXPECT_EQ(drops.size(), 6u);
}

TEST(DropshipReinforcementServiceTest, ANewLevelsBuildingsAreLockedForTheirOwnBattle) {
    PeriodicBattle battle;
    battle.ProductionSpeed = 2.0f;
    const std::vector<Site> sites{{PlayerType::Player, 5}, {PlayerType::Second, 5}, {PlayerType::Third, 5}};
    battle.Play(EBattleModifierType::DROPSHIP, sites);
    auto& service = battle.Resolve<DropshipReinforcementService>();
    ASSERT_EQ(service.LockedPopulationsCount(), 3u);

    // Unload must release all three locks; locks kept from the old level would make the count
    // after the second Play 6 instead of 3.
    battle.Context.LevelController.Unload();
    EXPECT_EQ(service.LockedPopulationsCount(), 0u);
    battle.Level.reset();
    battle.Play(EBattleModifierType::DROPSHIP, sites);
    battle.StepSeconds(7.5);

    EXPECT_EQ(service.LockedPopulationsCount(), 3u);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(battle.At(i).CurrentPopulation(), 5) << i;
    }
}

}  // namespace
}  // namespace brevok::Gameplays::BattleModifiers
