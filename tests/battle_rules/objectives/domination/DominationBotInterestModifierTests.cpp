// The bots' interest under domination: the dominator's buildings draw every other owner by the
// leader multiplier, and only while a battle runs under domination with a dominator.
#include "battle_rules/objectives/domination/DominationBotInterestModifier.h"

#include <gtest/gtest.h>

#include "battle_rules/objectives/domination/DominationBattle.h"

namespace brevok::Gameplays::CombatObjectives {
namespace {

using app::PlayerType;
using domination_testing::Config;
using domination_testing::DominationBattle;

// Both tests play the row S, S, T, N at a 50 % threshold, so two of four buildings are required
// and Second dominates from the start. The modifier is asked directly through its interface, and
// its answer is checked together with the weight it writes.
constexpr PlayerType P = PlayerType::Player;
constexpr PlayerType S = PlayerType::Second;
constexpr PlayerType T = PlayerType::Third;
constexpr PlayerType N = PlayerType::Neutral;

TEST(DominationBotInterestModifierTest, OnlyTheDominatorsBuildingsDrawTheOtherOwners) {
    DominationBattle battle(Config(50.0f, 10.0f, 3.0f));
    battle.Play({S, S, T, N});
    Bots::IBotCommandInterestModifier& modifier = battle.InterestModifier();
    struct Case {
        PlayerType Asking;
        int Building;
        bool Applies;
    };
    for (const Case c :
         {Case{T, 0, true}, Case{P, 1, true}, Case{S, 0, false}, Case{S, 2, false}, Case{T, 3, false}}) {
        // Starts at -1, which no case expects, so the 0 expected for a refused building proves
        // that the modifier wrote the weight.
        float weight = -1.0f;

        const bool applies =
            modifier.TryCalculateBuildingWeight(c.Asking, battle.Battle.At(c.Building), weight);

        EXPECT_EQ(applies, c.Applies) << static_cast<int>(c.Asking) << " about b" << c.Building + 1;
        EXPECT_FLOAT_EQ(weight, c.Applies ? 3.0f : 0.0f);
    }
}

TEST(DominationBotInterestModifierTest, NothingAppliesWithoutADominatorOrOutsideTheObjective) {
    DominationBattle battle(Config(50.0f, 10.0f, 3.0f));
    Bots::IBotCommandInterestModifier& modifier = battle.InterestModifier();
    float weight = -1.0f;
    battle.Play({S, S, T, N});
    ASSERT_TRUE(modifier.TryCalculateBuildingWeight(T, battle.Battle.At(0), weight));

    // Second falls to one building. Neutral now holds two of four, yet that makes no dominator.
    battle.Capture(1, N);
    const bool withoutDominator = modifier.TryCalculateBuildingWeight(T, battle.Battle.At(0), weight);
    // Gives Second its lead back, so the refusal that follows comes from the stop and not from a
    // missing dominator.
    battle.Capture(1, S);
    battle.Stop();
    const bool afterTheStop = modifier.TryCalculateBuildingWeight(T, battle.Battle.At(0), weight);

    EXPECT_FALSE(withoutDominator);
    EXPECT_FALSE(afterTheStop);
    EXPECT_FLOAT_EQ(weight, 0.0f);
}

}  // namespace
}  // namespace brevok::Gameplays::CombatObjectives
