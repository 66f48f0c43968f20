// Robin Hood on a played battle: the weakest living side, the first of equals, gets a drop at each
// of its buildings every interval; a Spawn stat that floors to 0 skips the cycle.
#include "battle_rules/modifiers/RobinHoodReinforcementService.h"

#include <vector>

#include <gtest/gtest.h>

#include "battle/buildings/Building.h"
#include "battle/fighters/FightersSpawner.h"
#include "battle_rules/modifiers/PeriodicModifiersBattle.h"

namespace brevok::Gameplays::BattleModifiers {
namespace {

using app::PlayerType;
using periodic_testing::PeriodicBattle;
using periodic_testing::Site;

TEST(RobinHoodReinforcementServiceTest, TheWeakestSideGetsADropAtEachOfItsBuildings) {
    struct Case {
        const char* Name;
        std::vector<Site> Sites;
        float Spawn;
        PlayerType Weakest;
        std::vector<int> Targets;
        int Amount;
    };
    const Case cases[] = {
        {"player 30, bots 12 and 12: Second",
         {{PlayerType::Player, 30}, {PlayerType::Second, 6}, {PlayerType::Third, 12}, {PlayerType::Second, 6}},
         1.7f,
         PlayerType::Second,
         {1, 3},
         1},
        {"a tie with the player: the player", {{PlayerType::Player, 9}, {PlayerType::Second, 9}}, 2.0f, PlayerType::Player, {0}, 2},
        {"Spawn 0.9 gives nothing", {{PlayerType::Player, 30}, {PlayerType::Second, 5}}, 0.9f, PlayerType::Second, {}, 0},
    };
    for (const Case& c : cases) {
        PeriodicBattle battle({}, true, [&c](battle_testing::BattleTestContext& context) {
            context.Meta.SetForAll(app::EUpgradeType::Spawn, c.Spawn);
        });
        battle.Play(EBattleModifierType::ROBIN_HOOD, c.Sites);
        periodic_testing::DropRecorder recorder(battle);
        PlayerType weakest = PlayerType::Neutral;
        ASSERT_TRUE(battle.Resolve<RobinHoodReinforcementService>().TryGetWeakestOwner(weakest));
        EXPECT_EQ(weakest, c.Weakest) << c.Name;

        recorder.StepSeconds(8.0 + 0.5);

        // A drop of several fighters lands as several stacks: add them up per building.
        std::vector<const Building*> targets;
        std::vector<int> amounts;
        for (const auto& drop : recorder.Drops) {
            EXPECT_EQ(drop.Owner, c.Weakest) << c.Name;
            if (targets.empty() || targets.back() != drop.Target) {
                targets.push_back(drop.Target);
                amounts.push_back(0);
            }
            amounts.back() += drop.Amount;
        }
        EXPECT_EQ(amounts, std::vector<int>(c.Targets.size(), c.Amount)) << c.Name;
        std::vector<const Building*> expected;
        for (int index : c.Targets) {
            expected.push_back(&battle.At(index));
        }
        EXPECT_EQ(targets, expected) << c.Name;
    }
}

}  // namespace
}  // namespace brevok::Gameplays::BattleModifiers
