// The slow-down and turbo rules: every side's fighter speed multiplied for the battle, back to
// normal after it, and a multiplier of 0 that stops fighters and is taken away without a NaN.
#include "battle_rules/modifiers/BaseSpeedStatsImpactService.h"

#include <cmath>
#include <memory>

#include <gtest/gtest.h>

#include "battle/stats/StatsController.h"
#include "battle_rules/modifiers/ModifiersBattle.h"
#include "battle_rules/modifiers/SlowDownStatsImpactService.h"
#include "battle_rules/modifiers/TurboSpeedStatsImpactService.h"

namespace brevok::Gameplays::BattleModifiers {
namespace {

using app::EUpgradeType;
using app::PlayerType;
using modifiers_testing::ConfigWith;
using modifiers_testing::ModifiersBattle;

// The tests read speed through the battle's StatsController, where a meta value, a skill's impact
// and the modifier's factor meet, and also check that a fighter on a lane obeys the result. A kind
// takes effect when Play starts a battle under it; the config only supplies the number. A later
// Play or a Stop must take the factor out again without disturbing the other contributions.
BattleModifiersConfig SlowDown(float multiplier) {
    auto config = std::make_shared<SlowDownBattleModifierConfig>();
    config->SpeedMultiplier = multiplier;
    return ConfigWith({config});
}

float Speed(ModifiersBattle& battle, PlayerType owner) {
    return battle.Resolve<StatsController>().GetStat(owner, EUpgradeType::Speed);
}

TEST(BaseSpeedStatsImpactServiceTest, EverySidesSpeedIsMultipliedForTheBattleAndIsBackInTheNext) {
    struct Case {
        EBattleModifierType Kind;
        float Factor;
    };
    for (const Case c :
         {Case{EBattleModifierType::SLOW_DOWN, 0.5f}, Case{EBattleModifierType::TURBO_SPEED, 3.0f}}) {
        // Second starts from 2.0 so that a factor that overwrote the stat would show: 2.0 * 0.5
        // must give 1.0 and 2.0 * 3.0 must give 6.0.
        ModifiersBattle battle(ConfigWith(), [](battle_testing::FakeMetaController& meta) {
            meta.Set(PlayerType::Second, EUpgradeType::Speed, 2.0f);
        });
        battle.Play(c.Kind, {{PlayerType::Player}, {PlayerType::Second}});
        const std::string name = BattleModifierTypeExtensions::Name(c.Kind);

        for (PlayerType owner : app::PlayerTypeExtensions::ALL_PLAYERS) {
            const float base = owner == PlayerType::Second ? 2.0f : 1.0f;
            EXPECT_FLOAT_EQ(Speed(battle, owner), base * c.Factor)
                << name << " owner " << static_cast<int>(owner);
        }
        Fighter& fighter = battle.Spawn(PlayerType::Player, &battle.At(0), battle.At(1), 1);
        EXPECT_FLOAT_EQ(battle.Resolve<StatsController>().GetStat(fighter, EUpgradeType::Speed), c.Factor)
            << name;

        // The same battle object plays again under NONE, so a factor left behind would show here
        // as 0.5 or 3.0 for Player.
        battle.Play(EBattleModifierType::NONE, {{PlayerType::Player}, {PlayerType::Second}});
        EXPECT_FLOAT_EQ(Speed(battle, PlayerType::Player), 1.0f) << name;
        EXPECT_FLOAT_EQ(Speed(battle, PlayerType::Second), 2.0f) << name;
    }
}

TEST(BaseSpeedStatsImpactServiceTest,
     ASlowDownOfZeroBesideASkillStopsFightersAndItsRemovalGivesTheSkillBack) {
    // A negative multiplier must end at the same 0: the plain product 1.2 * -1.0 would be -1.2 and
    // not a standstill.
    for (const float multiplier : {0.0f, -1.0f}) {
        ModifiersBattle battle(SlowDown(multiplier));
        auto& stats = battle.Resolve<StatsController>();
        // The skill goes in before the battle starts, so its 1.2 is multiplied by 0 while the
        // modifier holds. Dividing that 0 back out would be 0 / 0, a NaN, so the 1.2 has to come
        // back some other way.
        StatImpactHandle skill = stats.ApplyImpact(
            PlayerType::Player, {EUpgradeType::Speed, EOperationType::MULTIPLY_CUMULATIVE, 1.2f});
        battle.Play(EBattleModifierType::SLOW_DOWN, {{PlayerType::Player}, {PlayerType::Second}});
        Fighter& fighter = battle.Spawn(PlayerType::Player, &battle.At(0), battle.At(1), 1);
        const glm::vec2 start = fighter.Position2D();

        battle.Battle.Context.Step(30);

        EXPECT_EQ(Speed(battle, PlayerType::Player), 0.0f) << multiplier;
        EXPECT_EQ(fighter.Position2D(), start) << "stands still at " << multiplier;

        battle.Stop();
        const float after = Speed(battle, PlayerType::Player);
        EXPECT_FALSE(std::isnan(after)) << multiplier;
        EXPECT_FLOAT_EQ(after, 1.2f) << multiplier;
        EXPECT_FLOAT_EQ(Speed(battle, PlayerType::Second), 1.0f) << multiplier;
        skill.Dispose();
    }
}

TEST(BaseSpeedStatsImpactServiceTest, AFighterMovesInABattleWithoutTheModifier) {
    // The control of the test above: the same fighter on the same lane does move.
    ModifiersBattle battle(SlowDown(0.0f));
    // The config still carries a multiplier of 0; only the kind played differs, so a config that
    // acted by itself would fail here.
    battle.Play(EBattleModifierType::NONE, {{PlayerType::Player}, {PlayerType::Second}});
    Fighter& fighter = battle.Spawn(PlayerType::Player, &battle.At(0), battle.At(1), 1);
    const glm::vec2 start = fighter.Position2D();

    battle.Battle.Context.Step(30);

    EXPECT_NE(fighter.Position2D(), start);
}

}  // namespace
}  // namespace brevok::Gameplays::BattleModifiers
