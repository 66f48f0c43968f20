// The overcrowded rule: every side's Limit brought to the target, populations cut above it, and
// nothing left once the battle is over.
#include "battle_rules/modifiers/OvercrowdedLimitImpactService.h"

#include <memory>

#include <gtest/gtest.h>

#include "battle/stats/StatsController.h"
#include "battle_rules/modifiers/ModifiersBattle.h"

namespace brevok::Gameplays::BattleModifiers {
namespace {

using app::EUpgradeType;
using app::PlayerType;
using modifiers_testing::ConfigWith;
using modifiers_testing::ModifiersBattle;

// The limit goes into the config exactly as given, with no range check here, so the negative case
// reaches the rule itself.
BattleModifiersConfig Overcrowded(int limit, bool clamp) {
    auto config = std::make_shared<OvercrowdedBattleModifierConfig>();
    config->Limit = limit;
    config->ClampOnActivate = clamp;
    return ConfigWith({config});
}

class OvercrowdedLimitImpactServiceTest : public ::testing::Test {
protected:
    // The value comes from the running battle's stats controller and not from the fake meta, so it
    // includes whatever the rule has changed.
    float Limit(ModifiersBattle& battle, PlayerType owner) {
        return battle.Resolve<StatsController>().GetStat(owner, EUpgradeType::Limit);
    }
};

TEST_F(OvercrowdedLimitImpactServiceTest, EverySideGetsTheTargetLimitAndFullerBuildingsAreCut) {
    struct Case {
        const char* Name;
        int Limit;
        bool Clamp;
        float ExpectedLimit;
        // Expected population of the two buildings that start with 18 units, at indexes 0 and 2;
        // Cut7To is the same for the one starting with 7, at index 1.
        int Cut18To;
        int Cut7To;
    };
    // With a target of 10 and clamping, 18 becomes 10 and 7 stays, as it is already below. Without
    // clamping the stat still becomes 10 but the 18 units are kept.
    const Case cases[] = {
        {"defaults", 10, true, 10.0f, 10, 7},
        {"no clamp", 10, false, 10.0f, 18, 7},
        {"a negative limit acts as 0", -4, true, 0.0f, 0, 0},
    };
    for (const Case& c : cases) {
        // The starting limits sit above, at and below the target of 10, so the rule has to lower
        // 25, keep 10 and raise 4. A rule that only lowered limits would fail on the neutral side.
        ModifiersBattle battle(Overcrowded(c.Limit, c.Clamp), [](battle_testing::FakeMetaController& meta) {
            meta.Set(PlayerType::Player, EUpgradeType::Limit, 25.0f);
            meta.Set(PlayerType::Second, EUpgradeType::Limit, 10.0f);
            meta.Set(PlayerType::Neutral, EUpgradeType::Limit, 4.0f);
        });
        battle.Play(
            EBattleModifierType::OVERCROWDED,
            {{PlayerType::Player, 18, -1}, {PlayerType::Second, 7, -1}, {PlayerType::Neutral, 18, -1}});

        for (PlayerType owner : app::PlayerTypeExtensions::ALL_PLAYERS) {
            EXPECT_FLOAT_EQ(Limit(battle, owner), c.ExpectedLimit)
                << c.Name << " owner " << static_cast<int>(owner);
        }
        // The building's own population limit has to follow the changed stat, since reading the
        // stat alone would not show that.
        EXPECT_EQ(battle.At(0).GetPopulation().CurrentPopulationLimit(), static_cast<int>(c.ExpectedLimit))
            << c.Name;
        EXPECT_EQ(battle.At(0).CurrentPopulation(), c.Cut18To) << c.Name;
        EXPECT_EQ(battle.At(1).CurrentPopulation(), c.Cut7To) << c.Name;
        EXPECT_EQ(battle.At(2).CurrentPopulation(), c.Cut18To) << c.Name;
    }
}

TEST_F(OvercrowdedLimitImpactServiceTest, NothingIsLeftAfterTheBattleOrItsLevel) {
    // Only the player's limit is set, so the 30 expected for Second further down is what the fake
    // meta gives a side left alone.
    ModifiersBattle battle(ConfigWith(), [](battle_testing::FakeMetaController& meta) {
        meta.Set(PlayerType::Player, EUpgradeType::Limit, 25.0f);
    });
    const auto play = [&](EBattleModifierType kind) {
        battle.Play(kind, {{PlayerType::Player, 5, -1}, {PlayerType::Second, 5, -1}});
    };

    play(EBattleModifierType::OVERCROWDED);
    ASSERT_FLOAT_EQ(Limit(battle, PlayerType::Player), 10.0f);
    battle.Stop();
    EXPECT_FLOAT_EQ(Limit(battle, PlayerType::Player), 25.0f) << "after the stop";
    EXPECT_FLOAT_EQ(Limit(battle, PlayerType::Second), 30.0f);

    play(EBattleModifierType::OVERCROWDED);
    // The level is unloaded here without a Stop before it, so the unload alone has to bring back
    // 25.
    battle.Battle.Context.LevelController.Unload();
    EXPECT_FLOAT_EQ(Limit(battle, PlayerType::Player), 25.0f) << "after the unload";

    play(EBattleModifierType::OVERCROWDED);
    // The second Play starts while the first battle's limit is still in force. Had it taken 10 as
    // the value to restore, the last check would read 10 instead of 25.
    play(EBattleModifierType::OVERCROWDED);
    EXPECT_FLOAT_EQ(Limit(battle, PlayerType::Player), 10.0f) << "a second battle re-applies, never stacks";
    play(EBattleModifierType::NONE);
    EXPECT_FLOAT_EQ(Limit(battle, PlayerType::Player), 25.0f) << "a battle without it";
}

}  // namespace
}  // namespace brevok::Gameplays::BattleModifiers
