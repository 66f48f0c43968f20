/*
 * Checks that the production boost multiplies its owner's spawn speed, that a captured building
 * takes on the state of its new owner, and that the boost ends with its run or with the battle.
 * Skins are set before the battle is played, so both owners enter it holding the ability. Each
 * test first reads an unboosted speed, then requests the ability and compares later speeds with
 * that reading.
 */
#include "abilities/leader/LeaderProductionBoostBehaviour.h"

#include <gtest/gtest.h>

#include "abilities/support/AbilitiesBattle.h"
#include "battle/population/Population.h"

namespace brevok::Abilities {
namespace {

using abilities_testing::Ability;
using app::ESkillType;
using app::PlayerType;

// Buildings that grow by their owner's Spawn stat (1 a second), not by a fixed speed.
constexpr float Produced = -1.0f;

class LeaderProductionBoostBehaviourTest : public ::testing::Test {
protected:
    LeaderProductionBoostBehaviourTest() {
        // Twice the production; 6 s for the player, 3 s for the second owner.
        _battle.Skins.SetAbility(PlayerType::Player, Ability<LeaderProductionBoostSkillConfig>(2.0f, 6.0f));
        // The shorter run lets one boost end while the other still holds, which the exchange test
        // depends on.
        _battle.Skins.SetAbility(PlayerType::Second, Ability<LeaderProductionBoostSkillConfig>(2.0f, 3.0f));
        _battle.Battle.Play({{PlayerType::Player, 10, Produced},
                             {PlayerType::Second, 10, Produced},
                             {PlayerType::Neutral, 10, Produced},
                             {PlayerType::Player, 10, Produced},
                             {PlayerType::Second, 10, Produced}});
    }
    // Read anew on each call, so it shows the boost as it stands at that moment.
    float Speed(int building) { return _battle.At(building).GetPopulation().SpawnSpeed(); }

    abilities_testing::AbilitiesBattle _battle;
};

TEST_F(LeaderProductionBoostBehaviourTest, ABoostOfTwoDoublesTheOwnersProductionAndFollowsCaptures) {
    // One reading serves as the baseline for all buildings, since they start with equal population
    // and production.
    const float normal = Speed(0);
    _battle.Request(PlayerType::Player, ESkillType::LeaderProductionBoost);
    EXPECT_FLOAT_EQ(Speed(0), 2.0f * normal);
    EXPECT_FLOAT_EQ(Speed(3), 2.0f * normal);
    EXPECT_FLOAT_EQ(Speed(1), normal);

    // Neutral building 2 joins a boosted owner in mid-run, while building 3 goes to an owner who
    // has not activated anything.
    _battle.At(2).ChangeOwnerByOccupy(PlayerType::Player);
    _battle.At(3).ChangeOwnerByOccupy(PlayerType::Second);

    EXPECT_FLOAT_EQ(Speed(2), 2.0f * normal);
    EXPECT_FLOAT_EQ(Speed(3), normal);
    // Just past the 6 s run. Building 2 joined late but gets no time of its own.
    _battle.StepSeconds(6.1);
    EXPECT_FLOAT_EQ(Speed(0), normal);
    EXPECT_FLOAT_EQ(Speed(2), normal);
}

TEST_F(LeaderProductionBoostBehaviourTest, ABuildingPassedBetweenTwoBoostingOwnersFollowsTheNewOnesRun) {
    const float normal = Speed(0);
    _battle.Request(PlayerType::Player, ESkillType::LeaderProductionBoost);
    // The offset puts the player's run at 0 to 6 s and the second owner's at 1 to 4 s.
    _battle.StepSeconds(1.0);
    _battle.Request(PlayerType::Second, ESkillType::LeaderProductionBoost);

    _battle.At(0).ChangeOwnerByOccupy(PlayerType::Second);
    _battle.At(1).ChangeOwnerByOccupy(PlayerType::Player);
    EXPECT_FLOAT_EQ(Speed(0), 2.0f * normal);
    EXPECT_FLOAT_EQ(Speed(1), 2.0f * normal);
    // The clock is now at 4.1 s, between the two ends.
    _battle.StepSeconds(3.1);
    // The second owner's run ended, the player's goes on.
    EXPECT_FLOAT_EQ(Speed(0), normal);
    EXPECT_FLOAT_EQ(Speed(1), 2.0f * normal);
    // At 6.1 s the player's run is over too.
    _battle.StepSeconds(2.0);

    EXPECT_FLOAT_EQ(Speed(1), normal);
    EXPECT_FLOAT_EQ(Speed(3), normal);
}

TEST_F(LeaderProductionBoostBehaviourTest, StoppingTheBattleUnboostsEveryBuilding) {
    const float normal = Speed(0);
    _battle.Request(PlayerType::Player, ESkillType::LeaderProductionBoost);
    _battle.Request(PlayerType::Second, ESkillType::LeaderProductionBoost);

    // No time is stepped after the requests, so the return to normal comes from the stop and not
    // from expiry.
    _battle.Stop();

    // Building 2 is neutral and had no boost to lose.
    for (int building : {0, 1, 3, 4}) {
        EXPECT_FLOAT_EQ(Speed(building), normal) << building;
    }
}

}  // namespace
}  // namespace brevok::Abilities
