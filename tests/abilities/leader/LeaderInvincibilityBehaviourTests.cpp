/*
 * Checks that an invincibility run keeps enemy fighters from hurting its owner's buildings,
 * follows buildings that change hands, and ends with its time or with the battle. The tests
 * request it once and then read each building's own invincibility state.
 */
#include "abilities/leader/LeaderInvincibilityBehaviour.h"

#include <gtest/gtest.h>

#include "abilities/support/AbilitiesBattle.h"

namespace brevok::Abilities {
namespace {

using abilities_testing::Ability;
using app::ESkillType;
using app::PlayerType;

class LeaderInvincibilityBehaviourTest : public ::testing::Test {
protected:
    // The duration is the first value of this config, unlike the other leader configs, which take
    // it second.
    LeaderInvincibilityBehaviourTest() {
        // Invincible for 6 s.
        _battle.Skins.SetAbility(PlayerType::Player, Ability<LeaderInvincibilitySkillConfig>(6.0f, 0.0f));
        _battle.Battle.Play({{PlayerType::Player, 20},
                             {PlayerType::Second, 20},
                             {PlayerType::Neutral, 3},
                             {PlayerType::Player, 20},
                             {PlayerType::Second, 20}});
    }
    bool Invincible(int building) { return _battle.At(building).IsInvincibilityActive(); }

    abilities_testing::AbilitiesBattle _battle;
};

TEST_F(LeaderInvincibilityBehaviourTest, EnemiesDoNoDamageToTheOwnersBuildingsWhileOwnFightersReinforce) {
    _battle.Request(PlayerType::Player, ESkillType::LeaderInvincibility);
    EXPECT_TRUE(Invincible(0));
    EXPECT_TRUE(Invincible(3));
    EXPECT_FALSE(Invincible(1));

    // Thirty attackers would be enough to overrun a population of 20, yet they take nothing; the
    // five own fighters still count, so 20 + 5 = 25.
    _battle.Land(_battle.Spawn(1, 0, 30), 0);
    _battle.Land(_battle.Spawn(3, 0, 5), 0);

    EXPECT_EQ(_battle.At(0).Owner(), PlayerType::Player);
    EXPECT_EQ(_battle.At(0).CurrentPopulation(), 25);
    EXPECT_EQ(_battle.TakeSounds().front(), "ability_invincibility");
}

TEST_F(LeaderInvincibilityBehaviourTest, TheRunFollowsCapturesUntilItEnds) {
    _battle.Request(PlayerType::Player, ESkillType::LeaderInvincibility);

    _battle.At(2).ChangeOwnerByOccupy(PlayerType::Player);
    _battle.At(3).ChangeOwnerByOccupy(PlayerType::Second);

    // Membership is live: a building captured by the owner during the run becomes invincible, and
    // one lost to an enemy stops being so at once.
    EXPECT_TRUE(Invincible(2));
    EXPECT_FALSE(Invincible(3));
    _battle.StepSeconds(6.1);
    EXPECT_FALSE(Invincible(0));
    EXPECT_FALSE(Invincible(2));
    // A capture after the end must not switch the effect on, so the finished run may no longer
    // react to owner changes.
    _battle.At(1).ChangeOwnerByOccupy(PlayerType::Player);
    EXPECT_FALSE(Invincible(1));
}

TEST_F(LeaderInvincibilityBehaviourTest, StoppingTheBattleSwitchesItOff) {
    _battle.Request(PlayerType::Player, ESkillType::LeaderInvincibility);

    _battle.Stop();

    EXPECT_FALSE(Invincible(0));
    EXPECT_FALSE(Invincible(3));
}

}  // namespace
}  // namespace brevok::Abilities
