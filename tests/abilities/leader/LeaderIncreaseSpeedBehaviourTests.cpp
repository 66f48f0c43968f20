/*
 * Checks that a speed-up of 0.5 makes its owner's fighters move at 1.5 times their speed for 4 s,
 * and that it cannot be started twice at once. One test goes through the battle's request and
 * steps time past the end; the other calls the behaviour directly to read its answers.
 */
#include "abilities/leader/LeaderIncreaseSpeedBehaviour.h"

#include <gtest/gtest.h>

#include "abilities/skills/SkillSystem.h"
#include "abilities/support/AbilitiesBattle.h"
#include "battle/data/BattleStepEvents.h"
#include "battle/fighters/Fighter.h"
#include "battle/stats/CachedStat.h"

namespace brevok::Abilities {
namespace {

using abilities_testing::Ability;
using app::ESkillType;
using app::PlayerType;
using Gameplays::EFighterOverlay;

class LeaderIncreaseSpeedBehaviourTest : public ::testing::Test {
protected:
    LeaderIncreaseSpeedBehaviourTest() {
        // Half as fast again for 4 s.
        _battle.Skins.SetAbility(PlayerType::Player, Ability<LeaderIncreaseSpeedSkillConfig>(0.5f, 4.0f));
        _battle.Battle.Play({{PlayerType::Player, 50}, {PlayerType::Second, 50}});
    }
    static float Speed(const Gameplays::Fighter& fighter) { return fighter.Data().SpeedStat->Value(); }

    abilities_testing::AbilitiesBattle _battle;
};

TEST_F(LeaderIncreaseSpeedBehaviourTest, ASpeedUpOfAHalfMakesTheOwnersFightersOneAndAHalfTimesAsFast) {
    Gameplays::Fighter& early = _battle.Spawn(0, 1);
    Gameplays::Fighter& enemy = _battle.Spawn(1, 0);
    // Taken before the request as the baseline for all three fighters; the enemy's must still
    // equal it during the run.
    const float before = Speed(early);

    _battle.Request(PlayerType::Player, ESkillType::LeaderSpeedup);
    Gameplays::Fighter& late = _battle.Spawn(0, 1);

    // The configured value is a bonus on top of the normal speed, not a factor: 1 + 0.5 = 1.5. The
    // late fighter gets the same, so the bonus also applies to spawns during the run.
    EXPECT_FLOAT_EQ(Speed(early), 1.5f * before);
    EXPECT_FLOAT_EQ(Speed(late), 1.5f * before);
    EXPECT_FLOAT_EQ(Speed(enemy), before);
    EXPECT_EQ(_battle.Overlays(EFighterOverlay::SpeedUp, true, PlayerType::Player), 2);
    _battle.StepSeconds(4.1);

    EXPECT_FLOAT_EQ(Speed(early), before);
    EXPECT_EQ(_battle.Overlays(EFighterOverlay::SpeedUp, false, PlayerType::Player), 2);
}

TEST_F(LeaderIncreaseSpeedBehaviourTest, ASecondActivationWhileTheImpactHoldsIsRefused) {
    auto& behaviour = dynamic_cast<LeaderIncreaseSpeedBehaviour&>(
        *_battle.Resolve<Skills::SkillSystem>().FindBehaviour(ESkillType::LeaderSpeedup));
    EXPECT_TRUE(behaviour.IsAvailableFor(PlayerType::Player));
    // Only the player was given the ability in the fixture, so the second player has nothing to
    // activate, which is also why its attempt at the end is refused.
    EXPECT_FALSE(behaviour.IsAvailableFor(PlayerType::Second));

    ASSERT_TRUE(behaviour.TryActivate(PlayerType::Player, {}));

    EXPECT_TRUE(behaviour.IsActivated(PlayerType::Player));
    EXPECT_FALSE(behaviour.TryActivate(PlayerType::Player, {}));
    EXPECT_FALSE(behaviour.TryActivate(PlayerType::Second, {}));
}

}  // namespace
}  // namespace brevok::Abilities
