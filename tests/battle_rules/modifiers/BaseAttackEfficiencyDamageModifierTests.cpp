// Carnage and iron defence as links of the real damage chain: the factor by kind, side and config,
// what passes unchanged, and damage of 0 or less.
#include "battle_rules/modifiers/BaseAttackEfficiencyDamageModifier.h"

#include <cmath>
#include <limits>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "battle/occupation/BuildingOccupyService.h"
#include "battle/occupation/IBuildingDamageModifier.h"
#include "battle_rules/modifiers/ModifiersBattle.h"

namespace brevok::Gameplays::BattleModifiers {
namespace {

using app::PlayerType;
using modifiers_testing::ConfigWith;
using modifiers_testing::ModifiersBattle;

// Sets the one switch under test and leaves the factor at the config's default, which the cases
// expect to halve a hit.
std::shared_ptr<const BaseBattleModifierConfig> IronDefence(bool workOnNeutrals) {
    auto config = std::make_shared<IronDefenceBattleModifierConfig>();
    config->WorkOnNeutrals = workOnNeutrals;
    return config;
}

std::shared_ptr<const BaseBattleModifierConfig> Carnage(float efficiency) {
    auto config = std::make_shared<CarnageBattleModifierConfig>();
    config->AttackEfficiency = efficiency;
    return config;
}

// Buildings of the battle: 0 the player's, 1 a bot's, 2 neutral; each holds 30.
constexpr int PlayerBuilding = 0;
// These are indexes into the list given to Play, so that list must keep the order player, bot,
// neutral.
constexpr int BotBuilding = 1;
constexpr int NeutralBuilding = 2;

// The hit of 7 makes the factors easy to tell apart: 14 is the default carnage factor 2, 21 a
// configured 3, 3.5 iron defence's half, and 7 an unchanged hit.
TEST(BaseAttackEfficiencyDamageModifierTest, TheChainScalesAHitOf7ByKindSideAndConfig) {
    struct Case {
        const char* Name;
        EBattleModifierType Kind;
        // Null means the battle gets no config for the modifier, so the row tests the built-in
        // defaults.
        std::shared_ptr<const BaseBattleModifierConfig> Config;
        PlayerType Attacker;
        int Target;
        float Removed;
    };
    // An attacker of Neutral counts as an own hit on a neutral building, which keeps its 7, but as
    // a foreign one on the bot's building, where iron defence cuts it to 3.5.
    const Case cases[] = {
        {"carnage on a bot", EBattleModifierType::CARNAGE, nullptr, PlayerType::Player, BotBuilding, 14.0f},
        {"carnage on the player", EBattleModifierType::CARNAGE, nullptr, PlayerType::Second, PlayerBuilding,
         14.0f},
        {"carnage on a neutral", EBattleModifierType::CARNAGE, nullptr, PlayerType::Player, NeutralBuilding,
         14.0f},
        {"carnage's factor from its config", EBattleModifierType::CARNAGE, Carnage(3.0f), PlayerType::Player,
         BotBuilding, 21.0f},
        {"a strike from nobody on a neutral", EBattleModifierType::CARNAGE, nullptr, PlayerType::Neutral,
         NeutralBuilding, 7.0f},
        {"iron defence on a bot", EBattleModifierType::IRON_DEFENCE, nullptr, PlayerType::Player, BotBuilding,
         3.5f},
        {"iron defence on the player", EBattleModifierType::IRON_DEFENCE, nullptr, PlayerType::Second,
         PlayerBuilding, 3.5f},
        {"iron defence leaves a neutral", EBattleModifierType::IRON_DEFENCE, nullptr, PlayerType::Player,
         NeutralBuilding, 7.0f},
        {"iron defence on a neutral with WorkOnNeutrals", EBattleModifierType::IRON_DEFENCE,
         IronDefence(true), PlayerType::Player, NeutralBuilding, 3.5f},
        {"a strike from nobody on an owned building", EBattleModifierType::IRON_DEFENCE, nullptr,
         PlayerType::Neutral, BotBuilding, 3.5f},
        {"no modifier", EBattleModifierType::NONE, nullptr, PlayerType::Player, BotBuilding, 7.0f},
        {"another modifier", EBattleModifierType::SLOW_DOWN, nullptr, PlayerType::Player, NeutralBuilding,
         7.0f},
    };
    for (const Case& c : cases) {
        ModifiersBattle battle(c.Config ? ConfigWith({c.Config}) : ConfigWith());
        battle.Play(c.Kind, {{PlayerType::Player, 30}, {PlayerType::Second, 30}, {PlayerType::Neutral, 30}});

        // The damage goes through the occupy service, so the modifiers act as they are chained in
        // a battle. The hit is far below the 30 each building holds, so the returned amount is not
        // cut short by the population running out.
        const float removed = battle.Resolve<BuildingOccupyService>().ApplyDamageWithoutCapture(
            battle.At(c.Target), c.Attacker, 7.0f);

        EXPECT_FLOAT_EQ(removed, c.Removed) << c.Name;
        // Confirms that the population really fell by what was returned. The tolerance of 1 is for
        // halves: 30 - 3.5 = 26.5 is no whole count, and the remainder is kept in
        // FractionalDamage().
        EXPECT_NEAR(static_cast<float>(battle.At(c.Target).CurrentPopulation()) +
                        battle.At(c.Target).GetPopulation().FractionalDamage(),
                    30.0f - c.Removed, 1.0f)
            << c.Name;
    }
}

TEST(BaseAttackEfficiencyDamageModifierTest,
     EachLinkGivesZeroForNoDamageAndKeepsAHitOnTheAttackersOwnBuilding) {
    for (EBattleModifierType kind : {EBattleModifierType::CARNAGE, EBattleModifierType::IRON_DEFENCE}) {
        // WorkOnNeutrals is on so that the neutral case below means something: iron defence would
        // halve that hit, and it stays at 7 only because attacker and owner are the same.
        ModifiersBattle battle(ConfigWith({IronDefence(true)}));
        battle.Play(kind, {{PlayerType::Player, 30}, {PlayerType::Second, 30}, {PlayerType::Neutral, 30}});
        const std::string name = BattleModifierTypeExtensions::Name(kind);

        // The links are called one at a time, past the service, so every one of them has to keep
        // these rules by itself and cannot lean on a check made earlier.
        for (IBuildingDamageModifier* link :
             battle.Battle.Context.Container().ResolveAll<IBuildingDamageModifier>()) {
            // NaN is false in every ordered comparison, so a guard written as damage <= 0 would
            // let it through. Each link has to turn it into 0, or it would spread into the
            // population.
            for (float damage : {0.0f, -3.0f, std::numeric_limits<float>::quiet_NaN()}) {
                EXPECT_EQ(link->ModifyDamage(battle.At(BotBuilding), PlayerType::Player, damage), 0.0f)
                    << name << " damage " << damage;
            }
            // A reinforcement never reaches the chain; should it, it passes as it came.
            EXPECT_FLOAT_EQ(link->ModifyDamage(battle.At(BotBuilding), PlayerType::Second, 7.0f), 7.0f)
                << name;
            EXPECT_FLOAT_EQ(link->ModifyDamage(battle.At(NeutralBuilding), PlayerType::Neutral, 7.0f), 7.0f)
                << name;
        }
    }
}

}  // namespace
}  // namespace brevok::Gameplays::BattleModifiers
