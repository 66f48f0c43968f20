// One shrink of the zone on its own: where its interpolation starts, where it ends and the
// vibration that goes with it.
#include "battle_rules/objectives/battle_royale/BattleRoyaleShrinkProcess.h"

#include <cmath>
#include <limits>
#include <vector>

#include <gtest/gtest.h>

#include "battle/state/BattleClock.h"
#include "battle_rules/objectives/battle_royale/BattleRoyaleObjectiveConfig.h"
#include "battle_rules/objectives/battle_royale/RoyaleBattle.h"
#include "platform/async/CancellationTokenSource.h"

namespace brevok::Gameplays::CombatObjectives {
namespace {

using app::PlayerType;

using royale_testing::RoyaleBattle;

// Each test builds its own shrink process over a shared battle. The battle supplies the clock that
// moves the shrink and the recorder that sees its vibration.
class BattleRoyaleShrinkProcessTest : public ::testing::Test {
protected:
    void SetUp() override {
        // A skirmish: only the shrink under test moves anything.
        _battle.Resolve<CombatObjectiveRuntimeContext>().SetOverrideObjectiveType(
            ECombatObjectiveType::SKIRMISH);
        _battle.Play({{PlayerType::Player, {0.0f, 0.0f}}, {PlayerType::Second, {6.0f, 0.0f}}});
    }

    // The clock and the vibrations controller come from the battle's container, so StepSeconds on
    // _battle advances the process and its vibration shows up in _battle.Haptics.
    BattleRoyaleShrinkProcess Process(const BattleRoyaleObjectiveConfig& config) {
        return BattleRoyaleShrinkProcess(config, _battle.Resolve<BattleClock>(),
                                         &_battle.Resolve<Dravik::Vibrations::VibrationsController>());
    }

    // A zone of radius 10 out of 10.
    static constexpr BattleRoyaleZoneSnapshot Zone{true, {0.0f, 0.0f}, 10.0f, 100.0f, 10.0f};

    RoyaleBattle _battle;
};

TEST_F(BattleRoyaleShrinkProcessTest, TheShrinkStartsAsFarInAsTheCooldownOvershotAndEndsExactlyOnTheTarget) {
    constexpr float NaN = std::numeric_limits<float>::quiet_NaN();
    // FirstRadius is what the callback gets before any step, Target what it gets last.
    // VibrationSeconds is the part of the duration still to run.
    struct Case {
        const char* Name;
        float Duration;
        float Step;
        float InitialElapsed;
        float FirstRadius;
        float Target;
        float VibrationSeconds;  // 0: none
    };
    // ShrinkStep is a percentage of the full radius: 50 takes 10 to 5. An overshoot of 0.2 s in a
    // 1 s shrink starts at 10 - 5 x 0.2 = 9 and vibrates for 0.8 s. A step of 150 is cut to a
    // target of 0 before interpolating, so halfway gives 5; the uncut step would give 2.5.
    for (const Case c : {
             Case{"an overshoot of 0.2 s", 1.0f, 50.0f, 0.2f, 9.0f, 5.0f, 0.8f},
             Case{"no overshoot", 1.0f, 50.0f, 0.0f, 10.0f, 5.0f, 1.0f},
             Case{"a negative overshoot counts as none", 1.0f, 50.0f, -3.0f, 10.0f, 5.0f, 1.0f},
             Case{"a NaN overshoot counts as none", 1.0f, 50.0f, NaN, 10.0f, 5.0f, 1.0f},
             Case{"an overshoot past the duration", 1.0f, 50.0f, 1.5f, 5.0f, 5.0f, 0.0f},
             Case{"a step past the full radius stops at 0", 1.0f, 150.0f, 0.5f, 5.0f, 0.0f, 0.5f},
             Case{"a duration of 0 jumps", 0.0f, 50.0f, 0.2f, 5.0f, 5.0f, 0.0f},
             Case{"a negative duration jumps", -1.0f, 50.0f, 0.2f, 5.0f, 5.0f, 0.0f},
         }) {
        BattleRoyaleObjectiveConfig config = royale_testing::QuickConfig();
        config.ShrinkDuration = c.Duration;
        config.ShrinkStep = c.Step;
        BattleRoyaleShrinkProcess process = Process(config);
        // The recorder is shared by all the cases, so without this the vibrations of earlier ones
        // would be counted again.
        _battle.Haptics.Started.clear();
        std::vector<float> radii;

        // The first radius and the vibration are checked before any time passes, so RunShrinkAsync
        // has to deliver both during the call itself. The callback writes to radii, which is
        // declared before the task and so outlives it.
        platform::Task<void> shrink = process.RunShrinkAsync(
            Zone, c.InitialElapsed, [&](float radius) { radii.push_back(radius); }, {});
        ASSERT_FALSE(radii.empty()) << c.Name;
        EXPECT_FLOAT_EQ(radii.front(), c.FirstRadius) << c.Name;
        if (c.VibrationSeconds > 0.0f) {
            ASSERT_EQ(_battle.Haptics.Started.size(), 1u) << c.Name;
            EXPECT_FLOAT_EQ(_battle.Haptics.Started[0].Duration, c.VibrationSeconds) << c.Name;
            EXPECT_FLOAT_EQ(_battle.Haptics.Started[0].Amplitude, config.ShrinkVibrationAmplitude);
        } else {
            EXPECT_TRUE(_battle.Haptics.Started.empty()) << c.Name;
        }
        // The longest case lasts 1 s, so 1.2 s is enough for each of them to finish.
        _battle.StepSeconds(1.2);

        EXPECT_TRUE(shrink.IsCompleted()) << c.Name;
        // The last radius has to equal the target exactly, with no rounding left over from the
        // interpolation.
        EXPECT_EQ(radii.back(), c.Target) << c.Name;
        // Read backwards, the radii have to be in ascending order, so the zone never grows from
        // one report to the next. Equal neighbours pass.
        EXPECT_TRUE(std::is_sorted(radii.rbegin(), radii.rend())) << c.Name << ": the radius only decreases";
        EXPECT_FALSE(_battle.Haptics.IsVibrating) << c.Name;
    }
}

TEST_F(BattleRoyaleShrinkProcessTest, ACancelStopsTheVibrationAtOnceAndTheRadiusWhereItWas) {
    BattleRoyaleObjectiveConfig config = royale_testing::QuickConfig();
    config.ShrinkDuration = 1.0f;
    config.ShrinkStep = 50.0f;
    BattleRoyaleShrinkProcess process = Process(config);
    platform::CancellationTokenSource source;
    float radius = 0.0f;
    platform::Task<void> shrink = process.RunShrinkAsync(
        Zone, 0.0f, [&](float value) { radius = value; }, source.Token());
    _battle.StepSeconds(0.4);
    ASSERT_TRUE(_battle.Haptics.IsVibrating);
    // At 0.4 s the radius is about 10 - 5 x 0.4 = 8, well short of the target of 5, so any further
    // movement after the cancel would show.
    const float reached = radius;

    source.Cancel();

    // No step is made between the cancel and this check, so the vibration has to stop within
    // Cancel itself and not on the next tick.
    EXPECT_FALSE(_battle.Haptics.IsVibrating);
    EXPECT_EQ(_battle.Haptics.Stops, 1);
    // Another second would have carried the shrink past its end, so an unchanged radius and a
    // single stop show that nothing of it is still running.
    _battle.StepSeconds(1.0);
    EXPECT_TRUE(shrink.IsCanceled());
    EXPECT_EQ(radius, reached);
    EXPECT_EQ(_battle.Haptics.Stops, 1) << "stopped once";
}

}  // namespace
}  // namespace brevok::Gameplays::CombatObjectives
