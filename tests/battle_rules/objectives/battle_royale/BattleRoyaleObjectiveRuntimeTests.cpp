// The battle royale's zone through a played battle: where it starts, how it shrinks and counts down,
// and what a stop leaves behind.
#include "battle_rules/objectives/battle_royale/BattleRoyaleObjectiveRuntime.h"

#include <cmath>
#include <vector>

#include <gtest/gtest.h>

#include "battle/objectives/CombatObjectivesService.h"
#include "battle/objectives/ObjectiveTimerService.h"
#include "battle_rules/objectives/battle_royale/BattleRoyaleZoneView.h"
#include "battle_rules/objectives/battle_royale/BattleRoyaleZoneVisualController.h"
#include "battle_rules/objectives/battle_royale/RoyaleBattle.h"
#include "support/LogCapture.h"

namespace brevok::Gameplays::CombatObjectives {
namespace {

using app::PlayerType;

using royale_testing::RoyaleBattle;
using royale_testing::Site;

// Two sides on the x axis, 10 units either way of the middle, and a neutral above.
std::vector<Site> Row() {
    // The centre is the mean of the positions, not the middle of their bounds: y is (0 + 0 + 3) /
    // 3 = 1, where the bounds would give 1.5. The neutral's last two values are its population and
    // its scale.
    return {{PlayerType::Player, {-10.0f, 0.0f}},
            {PlayerType::Second, {10.0f, 0.0f}},
            {PlayerType::Neutral, {0.0f, 3.0f}, 10, 2.0f}};
}

TEST(BattleRoyaleObjectiveRuntimeTest, TheZoneIsCentredOnTheBuildingsAndStartsAtItsShareOfTheFullReach) {
    for (const float initial : {100.0f, 60.0f}) {
        auto config = royale_testing::QuickConfig();
        config.InitialZoneSize = initial;
        // Before the battle: the battle's own stop at its end still reaches the handlers.
        std::vector<BattleRoyaleZoneSnapshot> activated;
        RoyaleBattle battle(config);
        battle.Resolve<BattleRoyaleObjectiveRuntime>().ZoneActivated.Subscribe(
            [&](const BattleRoyaleZoneSnapshot& snapshot) { activated.push_back(snapshot); });

        battle.Play(Row());
        battle.Step();

        ASSERT_EQ(activated.size(), 1u) << initial;
        const BattleRoyaleZoneSnapshot zone = battle.Resolve<BattleRoyaleObjectiveRuntime>().Snapshot();
        EXPECT_TRUE(zone.IsActive);
        EXPECT_FLOAT_EQ(zone.Center.x, 0.0f);
        EXPECT_FLOAT_EQ(zone.Center.y, 1.0f);
        // The side buildings reach sqrt(10^2 + 1^2) + 1 from the middle, the neutral 2 + 2.
        const float full = std::sqrt(101.0f) + 1.0f;
        EXPECT_FLOAT_EQ(zone.FullRadius, full);
        // The initial size is a percentage of the full radius of about 11.05, so 60 gives about
        // 6.63.
        EXPECT_FLOAT_EQ(zone.Radius, full * initial / 100.0f);
        EXPECT_FLOAT_EQ(zone.RadiusSq, zone.Radius * zone.Radius);
        // At 60 % the two side buildings, about 10.05 from the centre, are outside and locked once
        // each. The neutral, 2 away, stays inside. At 100 % the zone covers all three.
        const int outside = initial == 100.0f ? 0 : 2;
        EXPECT_EQ(battle.Locks(battle.At(0)) + battle.Locks(battle.At(1)) + battle.Locks(battle.At(2)),
                  outside)
            << initial;
    }
}

TEST(BattleRoyaleObjectiveRuntimeTest,
     EachShrinkRemovesOneStepOfTheFullRadiusUntilNothingIsLeftAndTheCountdownRuns) {
    RoyaleBattle battle;  // a 1 s cooldown, then a 0.5 s shrink of 30 % of the full radius
    auto& timer = battle.Resolve<ObjectiveTimerService>();
    battle.Play(Row());
    auto& runtime = battle.Resolve<BattleRoyaleObjectiveRuntime>();
    const float full = runtime.Snapshot().FullRadius;

    // Sampled in the middle of each cooldown, when the last shrink is over.
    std::vector<float> percents;
    // A cycle lasts 1.5 s, the 1 s cooldown and the 0.5 s shrink. Starting at 0.6 s and stepping a
    // whole cycle keeps each sample 0.6 s into a cooldown, clear of both shrinks.
    battle.StepSeconds(0.6);
    for (int cycle = 0; cycle < 6; ++cycle) {
        percents.push_back(std::round(runtime.Snapshot().Radius / full * 100.0f));
        // Checked in the last cycles too: the countdown goes on after the radius has reached zero.
        EXPECT_TRUE(timer.CurrentSnapshot().IsActive) << cycle;
        EXPECT_EQ(timer.CurrentSnapshot().ObjectiveType, ECombatObjectiveType::BATTLE_ROYAL);
        EXPECT_EQ(timer.CurrentSnapshot().DisplayMode, EObjectiveTimerDisplayMode::COUNTDOWN);
        EXPECT_FLOAT_EQ(timer.CurrentSnapshot().TotalSeconds, 1.0f);
        // About 0.4 s are left at the sample. Rounding up gives 1 whether the snapshot holds that
        // value or the last whole second published.
        EXPECT_FLOAT_EQ(std::ceil(timer.CurrentSnapshot().RemainingSeconds), 1.0f) << cycle;
        battle.StepSeconds(1.5);
    }

    // Each step takes 30 points of the full radius, not of what is left: 100, 70, 40, 10. The next
    // step would pass zero and stops there.
    EXPECT_EQ(percents, (std::vector<float>{100.0f, 70.0f, 40.0f, 10.0f, 0.0f, 0.0f}));
}

TEST(BattleRoyaleObjectiveRuntimeTest,
     ACountdownPublishedEveryFrameChangesTheTimerOncePerWholeSecondAndStaysAtZeroWhileShrinking) {
    auto config = royale_testing::QuickConfig();
    config.ShrinkCooldown = 3.0f;
    config.ShrinkDuration = 1.0f;
    // Declared before the battle, so it outlives the handler that writes to it, even if the
    // battle's teardown publishes once more.
    std::vector<float> shown;
    RoyaleBattle battle(config);
    battle.Resolve<ObjectiveTimerService>().Changed.Subscribe(
        [&](const ObjectiveTimerSnapshot& snapshot) { shown.push_back(snapshot.RemainingSeconds); });

    battle.Play(Row());
    // Covers the whole 3 s cooldown and half of the 1 s shrink, so the countdown has reached zero
    // but the next cooldown has not begun.
    battle.StepSeconds(3.5);

    // One change each for 3, 2, 1 and 0. The frames spent shrinking add none, since the timer
    // stays at zero.
    ASSERT_EQ(shown.size(), 4u);
    EXPECT_FLOAT_EQ(shown[0], 3.0f);
    // An upper bound, because the frame that publishes a new second need not land exactly on it.
    EXPECT_LE(shown[1], 2.0f);
    EXPECT_LE(shown[2], 1.0f);
    EXPECT_FLOAT_EQ(shown[3], 0.0f);
    // Halfway through the shrink the radius is already smaller, so it moves during the shrink and
    // not just at its end.
    EXPECT_LT(battle.Resolve<BattleRoyaleObjectiveRuntime>().Snapshot().Radius,
              battle.Resolve<BattleRoyaleObjectiveRuntime>().Snapshot().FullRadius);
}

TEST(BattleRoyaleObjectiveRuntimeTest,
     AStopMidShrinkStopsTheVibrationHidesTheCountdownUnlocksEveryBuildingAndRemovesTheView) {
    std::vector<ObjectiveTimerSnapshot> published;
    int radiusChanges = 0;
    RoyaleBattle battle;
    battle.Resolve<ObjectiveTimerService>().Changed.Subscribe(
        [&](const ObjectiveTimerSnapshot& snapshot) { published.push_back(snapshot); });
    battle.Play(Row());
    auto& runtime = battle.Resolve<BattleRoyaleObjectiveRuntime>();
    auto& views = battle.ZoneViews();
    battle.StepSeconds(1.2);
    ASSERT_TRUE(battle.Haptics.IsVibrating) << "0.2 s into the shrink";
    ASSERT_EQ(battle.Locks(battle.At(0)), 1) << "the player's building is outside by now";
    ASSERT_EQ(battle.Locks(battle.At(1)), 1);
    ASSERT_NE(views.View(), nullptr);
    // A Ref can still be asked whether the object is alive after it has been destroyed, which a
    // plain pointer could not answer.
    platform::Ref<platform::GameObject> view = views.View()->GetGameObject();
    // The building is outside the zone, so any damage still dealt after the stop would show as a
    // change from this number.
    const int secondPopulation = battle.At(1).CurrentPopulation();
    // Subscribed only now, so the count holds radius changes from the stop onwards and none from
    // the shrink before it.
    runtime.ZoneRadiusChanged.Subscribe([&](const BattleRoyaleZoneSnapshot&) { ++radiusChanges; });
    // Drops what the running countdown published, so that front() below is the first change the
    // stop makes.
    published.clear();

    battle.Stop();

    EXPECT_FALSE(battle.Haptics.IsVibrating);
    ASSERT_FALSE(published.empty());
    EXPECT_FALSE(published.front().IsActive);
    EXPECT_EQ(published.front().ObjectiveType, ECombatObjectiveType::BATTLE_ROYAL);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(battle.Locks(battle.At(i)), 0) << i;
    }
    EXPECT_EQ(views.View(), nullptr);
    EXPECT_FALSE(runtime.Snapshot().IsActive);
    // The controller lets go of its view at once, but the object is given two frames to be
    // destroyed.
    battle.Step(2);
    EXPECT_FALSE(view.IsAlive());
    // Longer than the 1.5 s cycle, so a zone loop that survived the stop would have to shrink
    // again in this time and be counted.
    battle.StepSeconds(2.0);
    EXPECT_EQ(radiusChanges, 0);
    EXPECT_EQ(battle.At(1).CurrentPopulation(), secondPopulation);
    EXPECT_FALSE(battle.Resolve<ObjectiveTimerService>().CurrentSnapshot().IsActive);
}

// With both times at zero nothing in the cycle waits by itself. Unless the loop yields a frame
// after each jump, it would run down to zero within Play or never return.
TEST(BattleRoyaleObjectiveRuntimeTest, ACooldownAndAShrinkThatTakeNoTimeStillGiveEveryFrameBack) {
    auto config = royale_testing::QuickConfig();
    config.ShrinkCooldown = 0.0f;
    config.ShrinkDuration = 0.0f;
    RoyaleBattle battle(config);
    battle.Play(Row());
    auto& runtime = battle.Resolve<BattleRoyaleObjectiveRuntime>();
    const float full = runtime.Snapshot().FullRadius;
    // Read before any Step: Play itself already carries out the first jump.
    EXPECT_FLOAT_EQ(runtime.Snapshot().Radius, full * 0.7f) << "the first jump comes at once";

    battle.Step();
    EXPECT_FLOAT_EQ(runtime.Snapshot().Radius, full * 0.4f) << "one jump a frame";
    // 40 % needs two more jumps, to 10 and then 0. The frames left over check that the radius
    // stays exactly zero and does not go negative.
    battle.Step(5);
    EXPECT_EQ(runtime.Snapshot().Radius, 0.0f);
}

TEST(BattleRoyaleObjectiveRuntimeTest, ABattleWithoutBuildingsIsLoggedAndRunsWithoutAZone) {
    RoyaleBattle battle;
    testing_support::LogCapture log;

    battle.PlayWithoutLevel();
    // Shows that the battle really started, since the checks for a missing zone below would also
    // pass if it had not.
    ASSERT_TRUE(battle.Resolve<GameplayStateController>().IsGameStarted());
    battle.StepSeconds(2.0);

    // Exactly one error after 2 s of play, so the problem is logged once and not on every frame.
    EXPECT_EQ(log.Count(platform::LogLevel::Error, "no buildings"), 1);
    // The runtime's IsActive and the snapshot's are different things: the objective counts as
    // running while its zone does not exist. Code that needs the zone has to ask the snapshot.
    EXPECT_TRUE(battle.Resolve<BattleRoyaleObjectiveRuntime>().IsActive());
    EXPECT_FALSE(battle.Resolve<BattleRoyaleObjectiveRuntime>().Snapshot().IsActive);
    EXPECT_EQ(battle.ZoneViews().View(), nullptr);
    EXPECT_FALSE(battle.Resolve<ObjectiveTimerService>().CurrentSnapshot().IsActive);
}

}  // namespace
}  // namespace brevok::Gameplays::CombatObjectives
