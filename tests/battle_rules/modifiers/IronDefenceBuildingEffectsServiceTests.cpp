// The iron-defence look: which buildings show it, how it follows captures, and when it goes.
#include "battle_rules/modifiers/IronDefenceBuildingEffectsService.h"

#include <memory>

#include <gtest/gtest.h>

#include "battle_rules/modifiers/ModifiersBattle.h"

namespace brevok::Gameplays::BattleModifiers {
namespace {

using app::PlayerType;
using modifiers_testing::ConfigWith;
using modifiers_testing::EffectLooks;
using modifiers_testing::ModifiersBattle;

// Changes this one field and leaves the rest of the config at its defaults, so a difference
// between the two cases comes from the neutrals setting.
BattleModifiersConfig WorkingOnNeutrals(bool workOnNeutrals) {
    auto config = std::make_shared<IronDefenceBattleModifierConfig>();
    config->WorkOnNeutrals = workOnNeutrals;
    return ConfigWith({config});
}

TEST(IronDefenceBuildingEffectsServiceTest, ProtectedBuildingsShowItAndCapturesMoveIt) {
    struct Case {
        bool WorkOnNeutrals;
        bool NeutralShows;
    };
    for (const Case c : {Case{false, false}, Case{true, true}}) {
        ModifiersBattle battle(WorkingOnNeutrals(c.WorkOnNeutrals));
        // Subscribed before Play, so the records made while the battle starts are included; Shown
        // and Switches work from those records and not from the buildings.
        EffectLooks looks(battle.Resolve<BattleStepEvents>(), EBuildingEffectType::IRON_DEFENCE);
        battle.Play(
            EBattleModifierType::IRON_DEFENCE,
            {{PlayerType::Player}, {PlayerType::Second}, {PlayerType::Neutral}, {PlayerType::Neutral}});
        EXPECT_TRUE(looks.Shown(battle.At(0)));
        EXPECT_TRUE(looks.Shown(battle.At(1)));
        EXPECT_EQ(looks.Shown(battle.At(2)), c.NeutralShows);

        // The three changes cover each kind of move: out of neutral, into neutral, and from one
        // side to the other. The first must switch the look on if neutrals had none, and the
        // second must switch it off in that same case.
        battle.At(2).ChangeOwnerByOccupy(PlayerType::Player);
        battle.At(1).Neutralize();
        battle.At(0).ChangeOwnerByOccupy(PlayerType::Second);

        EXPECT_TRUE(looks.Shown(battle.At(2))) << "captured out of neutral";
        EXPECT_EQ(looks.Shown(battle.At(1)), c.NeutralShows) << "turned neutral";
        EXPECT_TRUE(looks.Shown(battle.At(0))) << "changed hands between sides";
        // The single switch is the one at the battle's start. Going from Player to Second keeps
        // the building protected, so a stop followed by a new start would count 3 and fail.
        EXPECT_EQ(looks.Switches(battle.At(0)), 1) << "switched only on a real change";
    }
}

TEST(IronDefenceBuildingEffectsServiceTest,
     ItGoesWhenTheBattleStopsOrItsLevelUnloadsAndAnotherBattleShowsNone) {
    ModifiersBattle battle;
    EffectLooks looks(battle.Resolve<BattleStepEvents>(), EBuildingEffectType::IRON_DEFENCE);
    battle.Play(EBattleModifierType::IRON_DEFENCE, {{PlayerType::Player}, {PlayerType::Second}});
    ASSERT_TRUE(looks.Shown(battle.At(0)));
    battle.Stop();
    EXPECT_FALSE(looks.Shown(battle.At(0)));
    EXPECT_FALSE(looks.Shown(battle.At(1)));
    // The building would qualify under its new owner, so this shows that captures are no longer
    // followed once the battle has stopped.
    battle.At(0).ChangeOwnerByOccupy(PlayerType::Second);
    EXPECT_FALSE(looks.Shown(battle.At(0))) << "a capture after the stop";

    battle.Play(EBattleModifierType::IRON_DEFENCE, {{PlayerType::Player}, {PlayerType::Second}});
    // Kept from before the unload, because Shown finds a building's records by its address.
    Building& unloaded = battle.At(0);
    ASSERT_TRUE(looks.Shown(unloaded));
    battle.Battle.Context.LevelController.Unload();
    EXPECT_FALSE(looks.Shown(unloaded));

    // The same services run on through a battle without the modifier. Neither the start nor the
    // capture may bring the look back.
    battle.Play(EBattleModifierType::NONE, {{PlayerType::Player}, {PlayerType::Second}});
    battle.At(1).ChangeOwnerByOccupy(PlayerType::Player);
    EXPECT_FALSE(looks.Shown(battle.At(0)));
    EXPECT_FALSE(looks.Shown(battle.At(1)));
}

}  // namespace
}  // namespace brevok::Gameplays::BattleModifiers
