/*
 * Plays short battles to check that a berserker run triples the damage its owner does to enemy
 * buildings and puts a look on the owner's fighters until it expires. The fixture sets the ability
 * before it starts the battle; the tests then request it and land, strike or spawn while it runs.
 * Simulated time is moved on with StepSeconds, so a step of 5.1 s carries the run past its 5 s.
 */
#include "abilities/leader/LeaderBerserkerBehaviour.h"

#include <gtest/gtest.h>

#include "abilities/support/AbilitiesBattle.h"
#include "battle/data/BattleStepEvents.h"
#include "battle/fighters/FightersSpawner.h"
#include "battle/occupation/BuildingOccupyService.h"

namespace brevok::Abilities {
namespace {

using abilities_testing::Ability;
using app::ESkillType;
using app::PlayerType;
using Gameplays::EFighterOverlay;

class LeaderBerserkerBehaviourTest : public ::testing::Test {
protected:
    LeaderBerserkerBehaviourTest() {
        // A 3x berserker for 5 s.
        _battle.Skins.SetAbility(PlayerType::Player, Ability<LeaderBerserkerSkillConfig>(3.0f, 5.0f));
        _battle.Battle.Play({{PlayerType::Player, 50},
                             {PlayerType::Second, 50},
                             {PlayerType::Neutral, 50},
                             {PlayerType::Player, 50}});
    }

    abilities_testing::AbilitiesBattle _battle;
};

TEST_F(LeaderBerserkerBehaviourTest, TheOwnersHitsOnEnemyBuildingsAreMultipliedWhileItRuns) {
    auto& occupy = _battle.Resolve<Gameplays::BuildingOccupyService>();
    struct Case {
        const char* name;
        PlayerType attacker;
        int target;
        bool arrival;
        int populationAfter;
    };
    // Arrivals of 4 and strikes of 4 from the sky.
    const Case cases[] = {
        {"arrival at an enemy", PlayerType::Player, 1, true, 38},
        {"arrival at a neutral", PlayerType::Player, 2, true, 46},
        {"arrival at its own", PlayerType::Player, 3, true, 54},
        {"strike at an enemy", PlayerType::Player, 1, false, 38},
        {"strike at a neutral", PlayerType::Player, 2, false, 46},
        {"the enemy's strike back", PlayerType::Second, 0, false, 46},
    };
    _battle.Request(PlayerType::Player, ESkillType::LeaderBerserker);
    // Worked from 50: a hit of 4 x 3 = 12 leaves 38 at an enemy, the plain 4 leaves 46 at a
    // neutral, and 4 own fighters raise their own building to 54. The enemy's strike also stays at
    // 4, since the multiplier belongs to the attacker who activated it.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Gameplays::Building& target = _battle.At(c.target);
        // Buildings 1 and 2 are hit twice, so the target is emptied and refilled to 50 each time;
        // otherwise the losses would add up across cases.
        target.GetPopulation().Remove(static_cast<float>(target.CurrentPopulation()));
        target.GetPopulation().Add(50);
        if (c.arrival) {
            _battle.Land(_battle.Spawn(c.attacker == PlayerType::Player ? 0 : 1, c.target, 4), c.target);
        } else {
            occupy.ApplyDamageWithoutCapture(target, c.attacker, 4.0f);
        }
        EXPECT_EQ(target.CurrentPopulation(), c.populationAfter);
    }

    // The call returns the damage dealt, so getting back the 4 passed in shows the multiplier is
    // gone.
    _battle.StepSeconds(5.1);
    EXPECT_FLOAT_EQ(occupy.ApplyDamageWithoutCapture(_battle.At(1), PlayerType::Player, 4.0f), 4.0f);
}

TEST_F(LeaderBerserkerBehaviourTest, TheOwnersFightersShowTheLookWhileItRuns) {
    _battle.Spawn(0, 1);
    _battle.Spawn(3, 1);
    _battle.Spawn(1, 0);
    _battle.ForgetLooks();

    _battle.Request(PlayerType::Player, ESkillType::LeaderBerserker);
    EXPECT_EQ(_battle.Overlays(EFighterOverlay::Berserker, true, PlayerType::Player), 2);
    Gameplays::Fighter& late = _battle.Spawn(0, 1);
    EXPECT_EQ(_battle.Overlays(EFighterOverlay::Berserker, true, PlayerType::Player), 3);
    _battle.Resolve<Gameplays::FightersSpawner>().DespawnFighter(late);
    // Overlays counts switches on or off so far, not fighters now wearing the look. The despawn
    // gives the first off, and the two fighters still in play add two more when the run ends,
    // which makes the 3 below.
    EXPECT_EQ(_battle.Overlays(EFighterOverlay::Berserker, false, PlayerType::Player), 1);
    _battle.StepSeconds(5.1);

    EXPECT_EQ(_battle.Overlays(EFighterOverlay::Berserker, false, PlayerType::Player), 3);
    EXPECT_EQ(_battle.Overlays(EFighterOverlay::Berserker, true, PlayerType::Second), 0);
}

}  // namespace
}  // namespace brevok::Abilities
