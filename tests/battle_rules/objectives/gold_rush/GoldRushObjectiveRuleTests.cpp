// Who decides a gold rush battle: the default rule first, then the first owner to reach the target.
#include "battle_rules/objectives/gold_rush/GoldRushObjectiveRule.h"

#include <vector>

#include <gtest/gtest.h>

#include "battle_rules/objectives/gold_rush/GoldRushBattle.h"

namespace brevok::Gameplays::CombatObjectives {
namespace {

using app::PlayerType;
using gold_rush_testing::Config;
using gold_rush_testing::GoldRushBattle;

TEST(GoldRushObjectiveRuleTest, TheTargetDecidesUnlessTheDefaultRuleDoesFirst) {
    enum class Play { BotMinesBoth, PlayerMinesOne, LastBotGoes, PlayerGoes };
    struct Case {
        const char* Name;
        Play What;
        CombatObjectiveOutcome Outcome;
        bool IsFinal;
    };
    // Only the bot's win on the target is final; the player's win on the target and both decisions
    // by lost buildings are not.
    const Case cases[] = {
        {"a bot reaches the target first while the player holds more buildings", Play::BotMinesBoth,
         CombatObjectiveOutcome::Lose, true},
        {"the player reaches the target first", Play::PlayerMinesOne, CombatObjectiveOutcome::Win, false},
        {"the last bot goes before anyone reaches the target", Play::LastBotGoes, CombatObjectiveOutcome::Win,
         false},
        {"the player goes before anyone reaches the target", Play::PlayerGoes, CombatObjectiveOutcome::Lose,
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        // Two mines, a target of 1 and a rate of 1 per second: one held mine reaches the target in
        // about 1 s, two in about 0.5 s, so the 1.5 s below is enough either way.
        GoldRushBattle battle(Config(2, 1.0f, 1.0f));
        // Player: 0-3, the bot: 4, neutral mines: 5 and 6.
        battle.Play({{PlayerType::Player},
                     {PlayerType::Player},
                     {PlayerType::Player},
                     {PlayerType::Player},
                     {PlayerType::Second},
                     {},
                     {}});
        // There are as many neutrals as mines, so both are taken whatever the shuffle draws and
        // the cases can name 5 and 6 directly.
        ASSERT_EQ(battle.MineIndices(), (std::vector<int>{5, 6}));
        battle.Frames(1);
        // Taken while both sides still own buildings and the mines are neutral, this shows that
        // the later outcome comes from the play and not from the setup.
        const CombatObjectiveResult before = battle.Evaluate();
        switch (c.What) {
            case Play::BotMinesBoth:
                // The bot then owns three buildings against the player's four, so a decision by
                // building count would go the other way.
                battle.At(5).ChangeOwnerByOccupy(PlayerType::Second);
                battle.At(6).ChangeOwnerByOccupy(PlayerType::Second);
                break;
            case Play::PlayerMinesOne:
                battle.At(5).ChangeOwnerByOccupy(PlayerType::Player);
                break;
            case Play::LastBotGoes:
                // Building 4 is the bot's only one, so this leaves it with none while nobody has
                // scored.
                battle.At(4).Neutralize();
                break;
            case Play::PlayerGoes:
                // All four must go, since a player with a building left would still be in the
                // battle.
                for (int i = 0; i < 4; ++i) {
                    battle.At(i).Neutralize();
                }
                break;
        }

        battle.Seconds(1.5);
        const CombatObjectiveResult after = battle.Evaluate();

        EXPECT_EQ(before.Outcome, CombatObjectiveOutcome::None);
        EXPECT_EQ(after.Outcome, c.Outcome);
        EXPECT_EQ(after.IsFinal, c.IsFinal);
    }
}

}  // namespace
}  // namespace brevok::Gameplays::CombatObjectives
