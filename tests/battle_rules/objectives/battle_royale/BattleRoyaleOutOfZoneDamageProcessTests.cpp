// The zone's hold on the buildings outside it: production locks, population lost a fraction at a
// time, the fall to neutral and the bursts that go with it.
#include "battle_rules/objectives/battle_royale/BattleRoyaleOutOfZoneDamageProcess.h"

#include <vector>

#include <gtest/gtest.h>

#include "battle_rules/objectives/battle_royale/BattleRoyaleDeadZoneEffectPlayer.h"
#include "battle_rules/objectives/battle_royale/BattleRoyaleDeadZoneEffectView.h"
#include "battle_rules/objectives/battle_royale/BattleRoyaleObjectiveRuntime.h"
#include "battle_rules/objectives/battle_royale/RoyaleBattle.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"

namespace brevok::Gameplays::CombatObjectives {
namespace {

using app::PlayerType;

using royale_testing::RoyaleBattle;
using royale_testing::Site;

// The default snapshot counts any building as inside, so a step with it takes no lock and removes
// no population.
constexpr BattleRoyaleZoneSnapshot Inactive{};

// A zone around the origin; b0 at the origin is inside it, b1 at x = 6 outside.
constexpr BattleRoyaleZoneSnapshot Zone{true, {0.0f, 0.0f}, 3.0f, 9.0f, 7.0f};

class BattleRoyaleOutOfZoneDamageProcessTest : public ::testing::Test {
protected:
    // The process driven by hand: a skirmish runs, so only these calls move anything (the battle
    // step's ticks read an inactive zone).
    void Play(const std::vector<Site>& sites) {
        // RoyaleBattle's constructor selects battle royale, so this override has to be in place
        // before Play sends the start signals.
        _battle.Resolve<CombatObjectiveRuntimeContext>().SetOverrideObjectiveType(
            ECombatObjectiveType::SKIRMISH);
        _battle.Play(sites);
        // Run comes after Play because the buildings it is given belong to the level that Play
        // loads. Its zone callback answers Inactive, so damage comes only from a zone passed to
        // ApplyZoneDamage by hand.
        Process().Run(_battle.Level->CurrentBuildings(), [] { return Inactive; }, {});
    }
    BattleRoyaleOutOfZoneDamageProcess& Process() {
        return _battle.Resolve<BattleRoyaleOutOfZoneDamageProcess>();
    }

    RoyaleBattle _battle;  // 20 population a second outside: 0.4 a 0.02 s step
};

TEST_F(BattleRoyaleOutOfZoneDamageProcessTest, PointFourAStepRemovesNothingTwiceThenOneCarryingPointTwo) {
    Play({{PlayerType::Player, {0.0f, 0.0f}}, {PlayerType::Second, {6.0f, 0.0f}}});
    Building& outside = _battle.At(1);
    struct Expected {
        int Population;
        float Fraction;
    };

    // Each call adds 20 x 0.02 = 0.4 to the carried fraction: 0.4, then 0.8, then 1.2, which takes
    // one whole inhabitant and leaves 0.2, then 0.6. Production speed is 0 here, so nothing but
    // the zone changes the population.
    for (const Expected expected :
         {Expected{10, 0.4f}, Expected{10, 0.8f}, Expected{9, 0.2f}, Expected{9, 0.6f}}) {
        Process().ApplyZoneDamage(Zone, 0.02f);
        EXPECT_EQ(outside.CurrentPopulation(), expected.Population);
        EXPECT_NEAR(Process().DamageFraction(outside), expected.Fraction, 1e-5f);
    }
    EXPECT_EQ(_battle.At(0).CurrentPopulation(), 10) << "inside loses nothing";
    EXPECT_EQ(_battle.Locks(_battle.At(0)), 0);
    // Four calls outside have passed by now, so a lock taken on each call would show as 4.
    EXPECT_EQ(_battle.Locks(outside), 1) << "one lock however long it stays outside";

    // The snapshot stores the radius and its square separately, so both have to change together.
    // The building at x = 6 is then exactly on the edge: 6 x 6 = 36.
    BattleRoyaleZoneSnapshot wide = Zone;
    wide.Radius = 6.0f;
    wide.RadiusSq = 36.0f;
    Process().ApplyZoneDamage(wide, 0.02f);

    // Exact equality is meant: coming back inside resets the fraction to zero instead of working
    // it down.
    EXPECT_EQ(Process().DamageFraction(outside), 0.0f) << "back on the boundary counts as inside";
    EXPECT_EQ(_battle.Locks(outside), 0);
    // Leaving again starts from nothing. Had the earlier 0.6 been kept, this step would have
    // brought the sum to about 1.0 instead of 0.4.
    Process().ApplyZoneDamage(Zone, 0.02f);
    EXPECT_NEAR(Process().DamageFraction(outside), 0.4f, 1e-5f) << "the carried fraction was forgotten";
}

TEST_F(BattleRoyaleOutOfZoneDamageProcessTest, AnInactiveZoneHoldsNothingAndStopReleasesEveryLockItTook) {
    // Both b1 and b2 lie 6 from the origin, outside the radius of 3, so the zone locks a neutral
    // building as well as an owned one.
    Play({{PlayerType::Player, {0.0f, 0.0f}},
          {PlayerType::Second, {6.0f, 0.0f}},
          {PlayerType::Neutral, {-6.0f, 0.0f}}});
    // A full second at 20 a second would be enough to empty a building of 10, so an unchanged
    // population shows that the inactive zone was skipped.
    Process().ApplyZoneDamage(Inactive, 1.0f);
    EXPECT_EQ(_battle.At(1).CurrentPopulation(), 10);
    EXPECT_EQ(_battle.Locks(_battle.At(1)), 0);
    Process().ApplyZoneDamage(Zone, 0.02f);
    // Another holder's lock on the same building stays.
    _battle.At(2).GetPopulation().SetLockedPopulationProduction(true);
    // One lock comes from the zone step above and one from the test. The count has to be 2 here
    // for the release below to prove anything.
    ASSERT_EQ(_battle.Locks(_battle.At(2)), 2);

    // Stop gives back one lock for each building the process holds and leaves the rest of the
    // count alone, so b2 goes from 2 to 1 and not to 0.
    Process().Stop();

    EXPECT_EQ(_battle.Locks(_battle.At(1)), 0);
    EXPECT_EQ(_battle.Locks(_battle.At(2)), 1);
    EXPECT_FALSE(Process().IsRunning());
    // The test took this lock itself, so it also gives it back.
    _battle.At(2).GetPopulation().SetLockedPopulationProduction(false);
}

TEST(BattleRoyaleOutOfZoneDamageTest,
     ABotBuildingOfThreeAtFiveASecondFallsNeutralWithinTheSecondAndANeutralOneStopsGrowing) {
    // This test runs the whole objective instead of calling the process by hand. The 30 s cooldown
    // keeps the zone from shrinking during the one second played.
    auto config = royale_testing::QuickConfig();
    config.InitialZoneSize = 50.0f;
    config.ShrinkCooldown = 30.0f;
    config.OutOfZoneDamagePerSecond = 5.0f;
    RoyaleBattle battle(config);
    // Play copies this rate into the buildings' settings, so it has to be set first. Without
    // production, the checks that locked buildings stop growing would pass for no reason.
    battle.ProductionSpeed = 2.0f;
    std::vector<Site> sites{{PlayerType::Player, {0.0f, 0.0f}, 5},
                            {PlayerType::Second, {10.0f, 0.0f}, 3, 1.5f},
                            {PlayerType::Neutral, {-10.0f, 0.0f}, 5}};
    battle.Play(sites);
    // The rest of the test depends on b1 starting outside, so a change to the zone's sizing stops
    // it here.
    ASSERT_FALSE(
        battle.Resolve<BattleRoyaleObjectiveRuntime>().Snapshot().IsInside(battle.At(1).Position2D()));
    auto& effects = battle.Resolve<BattleRoyaleDeadZoneEffectPlayer>();

    // At 5 a second a step takes 0.1, so 11 steps add up to 1.1: one inhabitant is gone, 3 to 2.
    // The extra step keeps the check off the exact moment the sum reaches 1.
    battle.StepSeconds(0.22);
    ASSERT_EQ(battle.At(1).CurrentPopulation(), 2);
    // Two buildings are outside, but only b1 has lost anything, and the neutral one adds no
    // effect.
    ASSERT_EQ(effects.ActiveEffectsCount(), 1);
    // Three inhabitants at 5 a second last about 0.6 s, so the rest of the second also shows that
    // b1 stays at 0 after its fall, despite a production speed of 2.
    battle.StepSeconds(0.78);

    EXPECT_EQ(battle.At(1).Owner(), PlayerType::Neutral);
    EXPECT_EQ(battle.At(1).CurrentPopulation(), 0);
    EXPECT_EQ(battle.At(2).CurrentPopulation(), 5) << "the neutral outside neither loses nor grows";
    EXPECT_GT(battle.At(0).CurrentPopulation(), 5) << "the player's inside grows";
    // The change of owner neither drops the zone's lock nor adds a second one.
    EXPECT_EQ(battle.Locks(battle.At(1)), 1);
    EXPECT_EQ(battle.Locks(battle.At(2)), 1);
}

}  // namespace
}  // namespace brevok::Gameplays::CombatObjectives
