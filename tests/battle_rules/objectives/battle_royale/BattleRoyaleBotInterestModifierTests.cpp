// The bots' view of the zone: weights inside and outside while it runs, no view otherwise.
#include "battle_rules/objectives/battle_royale/BattleRoyaleBotInterestModifier.h"

#include <gtest/gtest.h>

#include "battle_rules/objectives/battle_royale/RoyaleBattle.h"
#include "bots/commands/IBotCommandInterestModifier.h"

namespace brevok::Gameplays::CombatObjectives {
namespace {

using app::PlayerType;

using royale_testing::RoyaleBattle;

// Asks the bots' interest modifier for the weight of one building inside the zone and one outside
// it, in three battles played one after another on the same services. The override is set before
// each Play, and one case stops the battle before asking. The modifier is resolved once through
// the bots' interface, so the same object has to follow the zone as it comes and goes.
TEST(BattleRoyaleBotInterestModifierTest, WeightsApplyOnlyWhileTheZoneRunsSafeInsideAndUnsafeOutside) {
    auto config = royale_testing::QuickConfig();
    // The buildings centre on the origin and the outer ones stand 10 away. Half of the full reach
    // therefore keeps At(0) inside and leaves At(1) outside.
    config.InitialZoneSize = 50.0f;
    config.UnsafeTargetMultiplier = 0.25f;
    // Player Second asks below, and its only building is At(1), outside the zone. The target
    // inside is thus a safe one seen from an unsafe source and gets 3.0.
    config.SafeTargetFromUnsafeSourceMultiplier = 3.0f;
    RoyaleBattle battle(config);
    const auto modifiers = battle.Context.Container().ResolveAll<Bots::IBotCommandInterestModifier>();
    ASSERT_EQ(modifiers.size(), 1u) << "bound to the bots' interface";
    Bots::IBotCommandInterestModifier& modifier = *modifiers[0];
    const std::vector<royale_testing::Site> sites{{PlayerType::Player, {0.0f, 0.0f}},
                                                  {PlayerType::Second, {10.0f, 0.0f}},
                                                  {PlayerType::Neutral, {-10.0f, 0.0f}}};
    struct Case {
        const char* When;
        ECombatObjectiveType Objective;
        bool Stopped;
        bool Applies;
        float Inside;
        float Outside;
    };
    for (const Case c :
         {Case{"under battle royale", ECombatObjectiveType::BATTLE_ROYAL, false, true, 3.0f, 0.25f},
          Case{"after the battle stopped", ECombatObjectiveType::BATTLE_ROYAL, true, false, 0.0f, 0.0f},
          Case{"under skirmish", ECombatObjectiveType::SKIRMISH, false, false, 0.0f, 0.0f}}) {
        battle.Resolve<CombatObjectiveRuntimeContext>().SetOverrideObjectiveType(c.Objective);
        battle.Play(sites);
        if (c.Stopped) {
            battle.Stop();
        }

        // Starts at -1 so that the expected 0 in the refused cases shows the call writes its
        // output even when it returns false.
        float inside = -1.0f;
        float outside = -1.0f;
        EXPECT_EQ(modifier.TryCalculateBuildingWeight(PlayerType::Second, battle.At(0), inside), c.Applies)
            << c.When;
        EXPECT_EQ(modifier.TryCalculateBuildingWeight(PlayerType::Second, battle.At(1), outside), c.Applies)
            << c.When;
        EXPECT_EQ(inside, c.Inside) << c.When;
        EXPECT_EQ(outside, c.Outside) << c.When;
    }
}

}  // namespace
}  // namespace brevok::Gameplays::CombatObjectives
