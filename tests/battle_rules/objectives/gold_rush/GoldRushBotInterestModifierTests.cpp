// The bots' interest in gold mines: which buildings it weighs, with which weight, and only while a
// gold rush runs.
#include "battle_rules/objectives/gold_rush/GoldRushBotInterestModifier.h"

#include <gtest/gtest.h>

#include "battle_rules/objectives/gold_rush/GoldRushBattle.h"
#include "bots/commands/IBotCommandInterestModifier.h"

namespace brevok::Gameplays::CombatObjectives {
namespace {

using app::PlayerType;
using gold_rush_testing::Config;
using gold_rush_testing::GoldRushBattle;

// The helper picks the gold rush modifier by its type from everything bound to the interface and
// throws if there is none, so a missing binding is not mistaken for a refusal. The test asks that
// one modifier on behalf of Second in a running gold rush, after its stop and in a skirmish.
Bots::IBotCommandInterestModifier& GoldRushModifier(GoldRushBattle& battle) {
    for (Bots::IBotCommandInterestModifier* modifier :
         battle.Battle.Context.Container().ResolveAll<Bots::IBotCommandInterestModifier>()) {
        if (dynamic_cast<GoldRushBotInterestModifier*>(modifier) != nullptr) {
            return *modifier;
        }
    }
    throw std::logic_error("no gold rush modifier bound");
}

TEST(GoldRushBotInterestModifierTest, MinesWeighOnlyWhileTheGoldRushRuns) {
    // The weights 2.5 and 1.75 differ from the helper's defaults of 2 and 1.5, so a weight not
    // taken from this config would show.
    GoldRushBattle battle(Config(3, 100.0f, 1.0f, 2.5f, 1.75f));
    Bots::IBotCommandInterestModifier& modifier = GoldRushModifier(battle);
    // Player: 0, bots: 1 and 2, neutral mines: 3, 4 and 5.
    battle.Play({{PlayerType::Player}, {PlayerType::Second}, {PlayerType::Third}, {}, {}, {}});
    // Three mines on three neutral buildings; the captures leave one of Second's, one of a rival's
    // and one neutral.
    battle.At(3).ChangeOwnerByOccupy(PlayerType::Second);
    battle.At(4).ChangeOwnerByOccupy(PlayerType::Third);

    struct Case {
        const char* Name;
        int Building;
        bool Applies;
        float Weight;
    };
    const Case cases[] = {
        {"its own mine", 3, true, 1.75f},
        {"a rival's mine", 4, true, 2.5f},
        {"a neutral mine", 5, true, 2.5f},
        {"its own plain building", 1, false, 0.0f},
        {"the player's plain building", 0, false, 0.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        // -1 is no expected weight, so a refusal must write 0 to pass.
        float weight = -1.0f;
        EXPECT_EQ(modifier.TryCalculateBuildingWeight(PlayerType::Second, battle.At(c.Building), weight),
                  c.Applies);
        EXPECT_EQ(weight, c.Weight);
    }

    battle.Stop();
    float weight = -1.0f;
    EXPECT_FALSE(modifier.TryCalculateBuildingWeight(PlayerType::Second, battle.At(4), weight))
        << "no weight once the battle stopped";
    EXPECT_EQ(weight, 0.0f);
    // Building 2 is neutral, like the mines of the first battle, but under a skirmish it must
    // carry no weight.
    battle.Play({{PlayerType::Player}, {PlayerType::Second}, {}}, ECombatObjectiveType::SKIRMISH);
    EXPECT_FALSE(modifier.TryCalculateBuildingWeight(PlayerType::Second, battle.At(2), weight))
        << "none in another objective's battle";
}

}  // namespace
}  // namespace brevok::Gameplays::CombatObjectives
