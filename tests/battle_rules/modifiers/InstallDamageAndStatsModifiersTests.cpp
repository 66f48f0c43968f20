// The damage and stats modifiers' bindings: the two damage links in the chain's order, and the
// services that refuse a config registered for their kind under another class.
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <typeinfo>
#include <vector>

#include <gtest/gtest.h>

#include "battle/events/BuildingsEventsBus.h"
#include "battle/levels/ILevelController.h"
#include "battle/occupation/IBuildingDamageModifier.h"
#include "battle/state/GameplayStateController.h"
#include "battle/stats/StatsController.h"
#include "battle_rules/modifiers/CarnageDamageModifier.h"
#include "battle_rules/modifiers/IronDefenceBuildingEffectsService.h"
#include "battle_rules/modifiers/IronDefenceDamageModifier.h"
#include "battle_rules/modifiers/ModifiersBattle.h"
#include "battle_rules/modifiers/OvercrowdedLimitImpactService.h"
#include "battle_rules/modifiers/SlowDownStatsImpactService.h"
#include "battle_rules/modifiers/TurboSpeedStatsImpactService.h"

namespace brevok::Gameplays::BattleModifiers {
namespace {

using modifiers_testing::ConfigWith;
using modifiers_testing::ModifiersBattle;

// A config that claims a kind but is not that kind's class.
struct ForeignConfig final : BaseBattleModifierConfig {
    // The kind is chosen per instance, so a lookup by kind finds this config while a cast to the
    // kind's own class fails. One struct can thus stand in for every kind tested here.
    explicit ForeignConfig(EBattleModifierType type) : Type(type) {}
    [[nodiscard]] EBattleModifierType ModifierType() const override { return Type; }
    EBattleModifierType Type;
};

TEST(InstallDamageAndStatsModifiersTest, CarnageThenIronDefenceOpenTheDamageChain) {
    ModifiersBattle battle;

    const std::vector<IBuildingDamageModifier*> chain =
        battle.Battle.Context.Container().ResolveAll<IBuildingDamageModifier>();

    // An assertion that ends the test, because the next lines index both elements. It also fixes
    // the chain's length, so adding a link to these bindings means updating this test.
    ASSERT_EQ(chain.size(), 2u);
    // The position matters as well as the presence: each link is looked for at its own index, so
    // swapping the two bindings fails here.
    EXPECT_NE(dynamic_cast<CarnageDamageModifier*>(chain[0]), nullptr);
    EXPECT_NE(dynamic_cast<IronDefenceDamageModifier*>(chain[1]), nullptr);
}

TEST(InstallDamageAndStatsModifiersTest, ServicesNeedingTheirKindsConfigClassRefuseAForeignOne) {
    ModifiersBattle battle;
    // The lambdas below capture these references, so the battle that owns the services must live
    // as long as the cases do.
    auto& state = battle.Resolve<GameplayStateController>();
    auto& levels = battle.Resolve<ILevelController>();
    auto& stats = battle.Resolve<StatsController>();
    auto& buildings = battle.Resolve<BuildingsEventsBus>();
    struct Case {
        EBattleModifierType Kind;
        // Builds the service as a local that is destroyed on return, so the case exercises its
        // constructor with the given modifier service and keeps nothing afterwards.
        std::function<void(const BattleModifierService&)> Build;
        std::string Message;
    };
    const Case cases[] = {
        {EBattleModifierType::IRON_DEFENCE,
         [](const BattleModifierService& s) { IronDefenceDamageModifier m(s); },
         "IronDefenceDamageModifier->Ctor: config is missing"},
        {EBattleModifierType::IRON_DEFENCE,
         [&](const BattleModifierService& s) {
             IronDefenceBuildingEffectsService m(s, state, levels, buildings);
         },
         "IronDefenceBuildingEffectsService->Ctor: config is missing"},
        {EBattleModifierType::OVERCROWDED,
         [&](const BattleModifierService& s) { OvercrowdedLimitImpactService m(s, state, levels, stats); },
         "OvercrowdedLimitImpactService->Ctor: overcrowded config is missing"},
        {EBattleModifierType::SLOW_DOWN,
         [&](const BattleModifierService& s) { SlowDownStatsImpactService m(s, state, levels, stats); },
         "SlowDownStatsImpactService->Ctor: slow down config is missing"},
        {EBattleModifierType::TURBO_SPEED,
         [&](const BattleModifierService& s) { TurboSpeedStatsImpactService m(s, state, levels, stats); },
         "TurboSpeedStatsImpactService->Ctor: turbo speed config is missing"},
    };
    for (const Case& c : cases) {
        // Only the entry of the case's kind is replaced; the other kinds keep their defaults. A
        // refusal can then come only from the foreign class.
        const BattleModifierService service(ConfigWith({std::make_shared<ForeignConfig>(c.Kind)}));
        try {
            c.Build(service);
            // Reached only if the constructor did not throw. An exception of another type is not
            // caught below and fails the test as well.
            ADD_FAILURE() << "no error for " << c.Message;
        } catch (const std::logic_error& error) {
            // Compares the whole text, which ties the error to the constructor that raised it and
            // not to some other logic_error on the way.
            EXPECT_EQ(std::string(error.what()), c.Message);
        }
        // With its own class the same construction goes through.
        EXPECT_NO_THROW(c.Build(battle.Service())) << c.Message;
    }
}

TEST(InstallDamageAndStatsModifiersTest, CarnageWithAForeignConfigScalesByOne) {
    BattleModifiersConfig config =
        ConfigWith({std::make_shared<ForeignConfig>(EBattleModifierType::CARNAGE)});
    // The foreign config goes into the battle itself, so its own services are also built over it
    // and must accept it for the battle to start.
    ModifiersBattle battle(config);
    battle.Play(EBattleModifierType::CARNAGE, {{app::PlayerType::Player, 30}, {app::PlayerType::Second, 30}});

    // Unlike the services above, this constructor must not throw on a foreign class.
    CarnageDamageModifier carnage(battle.Service());

    // 7 damage by the player on Second's building comes back as 7, a factor of one, even though
    // carnage is the selected kind.
    EXPECT_FLOAT_EQ(carnage.ModifyDamage(battle.At(1), app::PlayerType::Player, 7.0f), 7.0f);
}

}  // namespace
}  // namespace brevok::Gameplays::BattleModifiers
