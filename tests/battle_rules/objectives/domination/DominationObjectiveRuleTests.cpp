// The domination rule as the objectives service asks it: nothing before the dominator's hold is
// complete, then a win for the player and a final loss for a rival, with the default rule first.
#include "battle_rules/objectives/domination/DominationObjectiveRule.h"

#include <gtest/gtest.h>

#include "battle_rules/objectives/domination/DominationBattle.h"

namespace brevok::Gameplays::CombatObjectives {
namespace {

using app::PlayerType;
using domination_testing::Config;
using domination_testing::DominationBattle;

constexpr PlayerType P = PlayerType::Player;
constexpr PlayerType S = PlayerType::Second;
constexpr PlayerType N = PlayerType::Neutral;

TEST(DominationObjectiveRuleTest, ACompletedHoldIsAWinForThePlayerAndAFinalLossForARival) {
    struct Case {
        std::vector<PlayerType> Owners;
        CombatObjectiveOutcome Outcome;
        bool IsFinal;
    };
    for (const Case& c : {Case{{P, P, S, N}, CombatObjectiveOutcome::Win, false},
                          Case{{P, S, S, N}, CombatObjectiveOutcome::Lose, true}}) {
        DominationBattle battle(Config(50.0f, 5.0f));
        battle.Play(c.Owners);

        battle.Run(4.9);
        const CombatObjectiveResult during = battle.Evaluate();
        battle.Run(0.1);
        const CombatObjectiveResult after = battle.Evaluate();

        EXPECT_FALSE(during.IsCompleted());
        EXPECT_EQ(after.Outcome, c.Outcome);
        EXPECT_EQ(after.IsFinal, c.IsFinal);
    }
}

TEST(DominationObjectiveRuleTest, TheDefaultRuleDecidesFirst) {
    DominationBattle battle(Config(50.0f, 5.0f));
    battle.Play({P, S, S, N});
    battle.Run(1.0);

    // The player loses its last building: a loss by elimination, which a reinforcement may still turn.
    battle.Capture(0, S);
    battle.Run(5.0);
    const CombatObjectiveResult eliminated = battle.Evaluate();

    EXPECT_TRUE(eliminated.IsLose());
    EXPECT_FALSE(eliminated.IsFinal);
}

TEST(DominationObjectiveRuleTest, AHoldRestartedByALossOfTerritoryDecidesOnlyAtItsNewEnd) {
    DominationBattle battle(Config(50.0f, 5.0f));
    battle.Play({P, S, S, N});
    battle.Run(4.0);

    battle.Capture(2, N);
    battle.Run(0.5);
    battle.Capture(3, S);
    battle.Run(4.0);
    const CombatObjectiveResult beforeNewEnd = battle.Evaluate();
    battle.Run(1.0);
    const CombatObjectiveResult atNewEnd = battle.Evaluate();

    EXPECT_FALSE(beforeNewEnd.IsCompleted());
    EXPECT_TRUE(atNewEnd.IsLose());
    EXPECT_TRUE(atNewEnd.IsFinal);
}

}  // namespace
}  // namespace brevok::Gameplays::CombatObjectives
