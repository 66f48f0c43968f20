/*
 * Drives a cooldown awaiter against a fake timer and a stepped clock, and records the time of each
 * ready event. The timer and the assertions read the same clock, so an expected time is the
 * remaining cooldown plus a delay, which the tests pin with ranges such as {1, 1}. Cooldown starts
 * reach the awaiter through the timer's event.
 */
#include "bots/abilities/BotAbilityCooldownReadyAwaiter.h"

#include <vector>

#include <gtest/gtest.h>

#include "bots/abilities/LeaderAbilityFakes.h"
#include "bots/random/BotsRandom.h"
#include "support/FrameStepper.h"

namespace {

using app::PlayerType;
using bots_testing::FakeAbilityCooldownTimer;
using brevok::Bots::BotAbilityCooldownReadyAwaiter;
using brevok::Bots::BotsRandom;

constexpr double Frame = 1.0 / 60.0;

class BotAbilityCooldownReadyAwaiterTest : public ::testing::Test {
protected:
    void SetUp() override {
        _awaiter.AbilityReady.Subscribe([this] { _readyTimes.push_back(Now()); });
    }
    double Now() { return _stepper.Clock().Time(); }
    void StepSeconds(double seconds) { _stepper.StepSeconds(seconds, Frame); }

    testing_support::FrameStepper _stepper;
    // The timer's clock reads _stepper, and the awaiter is built from the timer and the random
    // source, so the declaration order has to stay as it is.
    FakeAbilityCooldownTimer _timer{[this] { return Now(); }};
    BotsRandom _random{3};
    BotAbilityCooldownReadyAwaiter _awaiter{_timer, _random};
    std::vector<double> _readyTimes;
};

TEST_F(BotAbilityCooldownReadyAwaiterTest, WithoutATimerItWaitsForTheOwnersFirstCooldownStart) {
    _awaiter.Start(PlayerType::Second, {1.0f, 1.0f});
    EXPECT_FALSE(_awaiter.IsWaiting());
    StepSeconds(5.0);
    EXPECT_TRUE(_readyTimes.empty());

    const double start = Now();
    _timer.Start(PlayerType::Second, 2.0);
    StepSeconds(4.0);

    ASSERT_EQ(_readyTimes.size(), 1u);
    EXPECT_NEAR(_readyTimes[0] - start, 3.0, Frame * 1.5);
}

TEST_F(BotAbilityCooldownReadyAwaiterTest, OnlyItsOwnersCooldownStartsRestartTheWait) {
    const double start = Now();
    _timer.Start(PlayerType::Second, 5.0);
    _awaiter.Start(PlayerType::Second, {1.0f, 1.0f});
    StepSeconds(1.0);
    _timer.Start(PlayerType::Second, 5.0);
    StepSeconds(5.5);
    // At 6.5 s the wait has 0.5 s left. If this start counted as Second's, a fresh 1 s delay would
    // move readiness to about 7.5 s.
    _timer.Start(PlayerType::Third, 0.0);

    StepSeconds(5.0);

    // The restart 1 s in moves readiness from 6 s to 1 + 5 + 1 s; Third's start changes nothing.
    ASSERT_EQ(_readyTimes.size(), 1u);
    EXPECT_NEAR(_readyTimes[0] - start, 7.0, Frame * 1.5);
}

TEST_F(BotAbilityCooldownReadyAwaiterTest, ACooldownRestartedFromTheReadyHandlerStartsTheNextWait) {
    // An expired timer and no delay: ready at once, inside Start.
    _timer.Start(PlayerType::Second, 0.0);
    _awaiter.AbilityReady.Subscribe([this] {
        // The fixture's handler subscribed first and has already recorded the time, so the size is
        // 1 at the first event and 2 at the second, which ends the chain.
        if (_readyTimes.size() == 1) {
            _timer.Start(PlayerType::Second, 4.0);
        }
    });
    const double start = Now();
    _awaiter.Start(PlayerType::Second, {0.0f, 0.0f});
    ASSERT_EQ(_readyTimes.size(), 1u);
    EXPECT_TRUE(_awaiter.IsWaiting());

    StepSeconds(5.0);

    ASSERT_EQ(_readyTimes.size(), 2u);
    EXPECT_NEAR(_readyTimes[1] - start, 4.0, Frame * 1.5);
}

TEST_F(BotAbilityCooldownReadyAwaiterTest, StopCancelsTheWaitSilentlyAndStopsListening) {
    _timer.Start(PlayerType::Second, 3.0);
    _awaiter.Start(PlayerType::Second, {1.0f, 1.0f});
    StepSeconds(2.0);

    // The wait was due at 3 + 1 s and is cut at 2 s. The expired cooldown started later would
    // bring readiness 1 s after it if the awaiter still listened.
    _awaiter.Stop();
    StepSeconds(5.0);
    _timer.Start(PlayerType::Second, 0.0);
    StepSeconds(5.0);

    EXPECT_FALSE(_awaiter.IsStarted());
    EXPECT_FALSE(_awaiter.IsWaiting());
    EXPECT_TRUE(_readyTimes.empty());
}

}  // namespace
