// The carnage look: which fighters' hits play it, and only under CARNAGE.
#include "battle_rules/modifiers/CarnageModifierService.h"

#include <gtest/gtest.h>

#include "battle/occupation/BuildingOccupyService.h"
#include "battle_rules/modifiers/ModifiersBattle.h"

namespace brevok::Gameplays::BattleModifiers {
namespace {

using app::PlayerType;
using modifiers_testing::EffectLooks;
using modifiers_testing::ModifiersBattle;

class CarnageModifierServiceTest : public ::testing::Test {
protected:
    // Lands the fighter on its target; returns what the target lost.
    int Land(Fighter& fighter) {
        Building& target = *fighter.Target();
        const int before = target.CurrentPopulation();
        int overflow = 0;
        _battle.Resolve<BuildingOccupyService>().TryOccupy(target, fighter, overflow);
        return before - target.CurrentPopulation();
    }

    ModifiersBattle _battle;
};

TEST_F(CarnageModifierServiceTest, OnlyFightersSentToAttackPlayTheEffectOnTheBuildingTheyHit) {
    _battle.Play(EBattleModifierType::CARNAGE,
                 {{PlayerType::Player, 30}, {PlayerType::Player, 30}, {PlayerType::Second, 30}});
    EffectLooks carnage(_battle.Resolve<BattleStepEvents>(), EBuildingEffectType::CARNAGE);
    Building& own = _battle.At(1);
    Building& enemy = _battle.At(2);
    Fighter& attacker = _battle.Spawn(PlayerType::Player, &_battle.At(0), enemy, 3);
    Fighter& dropped = _battle.Spawn(PlayerType::Player, nullptr, enemy, 3);
    Fighter& reinforcement = _battle.Spawn(PlayerType::Player, &_battle.At(0), own, 3);
    // The reinforced building falls before its help arrives: the help now attacks it.
    own.ChangeOwnerByOccupy(PlayerType::Second);

    EXPECT_EQ(Land(attacker), 6);
    EXPECT_EQ(carnage.Plays(enemy), 1);
    EXPECT_EQ(Land(dropped), 6);
    EXPECT_EQ(carnage.Plays(enemy), 1) << "a drop has no source building";
    EXPECT_EQ(Land(reinforcement), 6) << "the hit is still doubled";
    EXPECT_EQ(carnage.Plays(own), 0) << "sent to reinforce";
}

TEST_F(CarnageModifierServiceTest, OutsideACarnageBattleNoHitPlaysIt) {
    _battle.Play(EBattleModifierType::IRON_DEFENCE, {{PlayerType::Player, 30}, {PlayerType::Second, 30}});
    EffectLooks carnage(_battle.Resolve<BattleStepEvents>(), EBuildingEffectType::CARNAGE);
    Fighter& before = _battle.Spawn(PlayerType::Player, &_battle.At(0), _battle.At(1), 2);
    // The kind changes under a running battle: a fighter sent earlier was never followed.
    _battle.Service().SetOverrideModifier(EBattleModifierType::CARNAGE);
    Land(before);
    EXPECT_EQ(carnage.Plays(_battle.At(1)), 0);

    // A followed fighter's hit plays nothing once carnage is no longer current.
    Fighter& followed = _battle.Spawn(PlayerType::Player, &_battle.At(0), _battle.At(1), 2);
    _battle.Service().SetOverrideModifier(EBattleModifierType::NONE);
    Land(followed);

    EXPECT_EQ(carnage.Plays(_battle.At(1)), 0);
}

}  // namespace
}  // namespace brevok::Gameplays::BattleModifiers
