/*
 * Drives a FrameLoop by hand with chosen frame lengths and checks which callbacks run, in what
 * order, and how frame time becomes fixed steps. Step adds the frame's time to what was left over,
 * runs whole fixed steps up to a limit, drops whole steps beyond it and carries the partial one
 * on. Callbacks write to a list or a counter that the test reads after stepping. Frames last as
 * long as the test says, so no real time has to pass.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/loop/FrameLoop.h"
#include "support/AllocationCounter.h"
#include "support/LogCapture.h"

namespace platform {
namespace {

class FrameLoopTest : public ::testing::Test {
protected:
    // Must stay above the loop: members are built in this order, and the loop is built from the
    // clock.
    Clock _clock;
    FrameLoop _loop{_clock};
    std::vector<std::string> _calls;
};

TEST_F(FrameLoopTest, PhasesRunInEngineOrder) {
    // Added in reverse, so the expected order can come just from the phases. The frame of 0.02 s
    // is one whole fixed step.
    _loop.Add(FramePhase::EndOfFrame, [&] { _calls.push_back("end"); });
    _loop.Add(FramePhase::Late, [&] { _calls.push_back("late"); });
    _loop.Add(FramePhase::Update, [&] { _calls.push_back("update"); });
    _loop.Add(FramePhase::FixedUpdate, [&] { _calls.push_back("fixed"); });
    _loop.Step(0.02);
    EXPECT_EQ(_calls, (std::vector<std::string>{"fixed", "update", "late", "end"}));
}

TEST_F(FrameLoopTest, FixedStepAccumulatesAndIsCapped) {
    testing_support::LogCapture log;
    int fixed = 0;
    _loop.Add(FramePhase::FixedUpdate, [&] { ++fixed; });
    _loop.Step(0.01);
    EXPECT_EQ(fixed, 0);
    _loop.Step(0.01);
    EXPECT_EQ(fixed, 1);
    // 0.05 s holds two steps of 0.02 and leaves 0.01, so the count goes from 1 to 3.
    _loop.Step(0.05);
    EXPECT_EQ(fixed, 3);
    _clock.SetTimeScale(100.0f);
    // The time scale makes this 10 s of game time, far more steps than the limit allows, and the
    // dropped ones give a single warning.
    _loop.Step(0.1);
    EXPECT_EQ(fixed, 3 + _loop.Settings().maxFixedStepsPerFrame);
    EXPECT_EQ(log.Count(LogLevel::Warning, "fixed-step time dropped"), 1);
}

TEST(FrameLoopFractionTest, TheFractionIsTheTimeTowardTheNextFixedStep) {
    struct Case {
        std::vector<double> frames;
        float fraction;
    };
    // The step is 0.02 s: 0.03 s runs one and leaves 0.01, a fraction of 0.5, while two frames of
    // 1/144 s make 0.01389 s, or 0.69444. The last case is 12.5 steps long.
    const Case cases[] = {
        {{}, 0.0f},
        {{0.005}, 0.25f},
        {{0.01, 0.01}, 0.0f},
        {{0.03}, 0.5f},
        {{1.0 / 144.0, 1.0 / 144.0}, 0.69444f},
        // Past the catch-up limit the dropped steps leave the partial one.
        {{0.25}, 0.5f},
    };
    testing_support::LogCapture log;
    for (const Case& c : cases) {
        Clock clock;
        FrameLoop loop{clock};
        for (double frame : c.frames) {
            loop.Step(frame);
        }
        EXPECT_NEAR(loop.FixedStepFraction(), c.fraction, 1e-4f) << c.frames.size() << " frames";
    }
}

TEST(FrameLoopSettingsTest, TheFixedStepLengthIsASetting) {
    struct Case {
        double fixedDeltaTime;
        double frame;
        int frames;
        int expectedSteps;
    };
    // 50 frames of 0.02 s are 1 s, which is 20 steps of 0.05. In the last case, taking 0.1 from
    // 0.3 twice leaves slightly less than 0.1 in doubles, and the third step is expected all the
    // same.
    const Case cases[] = {
        {0.02, 0.02, 50, 50}, {0.05, 0.02, 50, 20}, {0.01, 0.02, 50, 100}, {0.1, 0.3, 1, 3}};
    for (const Case& c : cases) {
        Clock clock;
        FrameLoop loop(clock, {c.fixedDeltaTime, 8});
        int steps = 0;
        loop.Add(FramePhase::FixedUpdate, [&] { ++steps; });

        for (int i = 0; i < c.frames; ++i) {
            loop.Step(c.frame);
        }

        EXPECT_EQ(steps, c.expectedSteps) << "step " << c.fixedDeltaTime << " frame " << c.frame;
        EXPECT_DOUBLE_EQ(loop.FixedDeltaTime(), c.fixedDeltaTime);
        // No frame here needs more than 3 steps, well under the limit of 8, so nothing may be
        // dropped.
        EXPECT_EQ(loop.DroppedFixedSeconds(), 0.0);
    }
}

TEST(FrameLoopSettingsTest, TimePastTheCatchUpLimitIsCountedAndLoggedOnceASecond) {
    testing_support::LogCapture log;
    Clock clock;
    // 0.03125 and 0.125 are powers of two, so the sums are exact and rounding cannot shift a step
    // or a warning to another frame.
    FrameLoop loop(clock, {0.03125, 2});
    int steps = 0;
    loop.Add(FramePhase::FixedUpdate, [&] { ++steps; });

    // 0.125 s frames: two steps run and two are dropped, every frame.
    for (int i = 0; i < 20; ++i) {
        loop.Step(0.125);
    }

    EXPECT_EQ(steps, 40);
    EXPECT_DOUBLE_EQ(loop.DroppedFixedSeconds(), 20 * 0.0625);
    // The first drop at once, then once a second: at 0.125, 1.125 and 2.125 s.
    const std::vector<std::string> warnings = log.At(LogLevel::Warning);
    ASSERT_EQ(warnings.size(), 3u);
    // rfind from position 0 tests for a prefix. It stops at 0.06 because 0.0625 lies halfway
    // between two values of three decimals.
    EXPECT_EQ(warnings[0].rfind("FrameLoop->Step: 0.06", 0), 0u) << warnings[0];
    EXPECT_NE(warnings[0].find("s of fixed-step time dropped in 1 frame(s)"), std::string::npos)
        << warnings[0];
    // The second warning covers the frames since the first: 8 * 0.0625 = 0.5 s.
    EXPECT_NE(warnings[1].find("0.500 s of fixed-step time dropped in 8 frame(s)"), std::string::npos)
        << warnings[1];
}

TEST(FrameLoopSettingsTest, APartialStepIsKeptWhenWholeStepsAreDropped) {
    testing_support::LogCapture log;
    Clock clock;
    FrameLoop loop(clock, {0.02, 1});
    int steps = 0;
    loop.Add(FramePhase::FixedUpdate, [&] { ++steps; });

    loop.Step(0.05);  // one step runs, one is dropped, 0.01 s carries on
    loop.Step(0.01);

    // The 0.01 s left from the first frame and the 0.01 s of the second make the second step; had
    // the rest been dropped as well, the count would stay at 1.
    EXPECT_EQ(steps, 2);
    EXPECT_NEAR(loop.DroppedFixedSeconds(), 0.02, 1e-9);
}

TEST_F(FrameLoopTest, OrderValuesThenInsertionOrder) {
    // The two callbacks without an order value run between -10 and 10, in the order they were
    // added.
    _loop.Add(FramePhase::Update, [&] { _calls.push_back("b"); });
    _loop.Add(
        FramePhase::Update, [&] { _calls.push_back("late-order"); }, 10);
    _loop.Add(
        FramePhase::Update, [&] { _calls.push_back("early-order"); }, -10);
    _loop.Add(FramePhase::Update, [&] { _calls.push_back("c"); });
    _loop.Step(0.01);
    EXPECT_EQ(_calls, (std::vector<std::string>{"early-order", "b", "c", "late-order"}));
}

TEST_F(FrameLoopTest, PostRunsOnceAndRemoveDuringFrameStopsCallback) {
    LoopCallbackId victim = 0;
    // The id is captured by reference because the victim is added later. The remover has to come
    // first, so that the victim is gone before its turn in the same frame.
    _loop.Add(FramePhase::Update, [&] {
        _calls.push_back("remover");
        _loop.Remove(victim);
    });
    victim = _loop.Add(FramePhase::Update, [&] { _calls.push_back("victim"); });
    _loop.Post(FramePhase::Late, [&] { _calls.push_back("once"); });
    _loop.Step(0.01);
    // Shows that the posted callback does not come back, and that removing an id already gone does
    // no harm.
    _loop.Step(0.01);
    EXPECT_EQ(_calls, (std::vector<std::string>{"remover", "once", "remover"}));
}

TEST_F(FrameLoopTest, ThrowingCallbackIsLoggedAndFrameGoesOn) {
    Log::SetQuiet(true);
    _loop.Add(FramePhase::Update, [] { throw std::runtime_error("x"); });
    _loop.Add(FramePhase::Update, [&] { _calls.push_back("after"); });
    _loop.Step(0.01);
    // The setting is global and would otherwise carry over into later tests.
    Log::SetQuiet(false);
    EXPECT_EQ(_calls, (std::vector<std::string>{"after"}));
}

TEST_F(FrameLoopTest, SignalsRaiseOnlyOnChange) {
    int pauses = 0;
    int quits = 0;
    _loop.PauseChanged.Subscribe([&](bool) { ++pauses; });
    _loop.Quitting.Subscribe([&] { ++quits; });
    // The loop starts unpaused, so this changes nothing and raises nothing; nor do the second
    // pause and the second quit request.
    _loop.SetPaused(false);
    _loop.SetPaused(true);
    _loop.SetPaused(true);
    _loop.RequestQuit();
    _loop.RequestQuit();
    EXPECT_EQ(pauses, 1);
    EXPECT_EQ(quits, 1);
    EXPECT_TRUE(_loop.QuitRequested());
}

TEST_F(FrameLoopTest, SteppingDoesNotAllocate) {
    if (!testing_support::AllocationCounter::Supported()) {
        GTEST_SKIP() << "allocation counting needs a sanitizer build";
    }
    // Captures bigger than the function's small buffer would allocate on a copy.
    double a = 0, b = 0, c = 0;
    _loop.Add(FramePhase::Update, [&a, &b, &c, this] {
        a += _clock.DeltaTime();
        b = a;
        c = b;
    });
    _loop.Add(FramePhase::FixedUpdate, [&a, &b, &c] {
        a += 1;
        b = a;
        c = b;
    });
    // One frame before counting lets the loop make whatever allocations it needs the first time.
    _loop.Step(0.05);
    testing_support::AllocationCounter counter;
    counter.Start();
    for (int i = 0; i < 10; ++i) {
        // 0.05 s holds two or three fixed steps, so both callbacks run in every counted frame.
        _loop.Step(0.05);
    }
    EXPECT_EQ(counter.Stop(), 0u);
}

}  // namespace
}  // namespace platform
