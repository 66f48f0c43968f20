#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/loop/FrameLoop.h"
#include "support/AllocationCounter.h"

namespace platform {
namespace {

class FrameLoopTest : public ::testing::Test {
protected:
    Clock _clock;
    FrameLoop _loop{_clock};
    std::vector<std::string> _calls;
};

TEST_F(FrameLoopTest, PhasesRunInEngineOrder) {
    _loop.Add(FramePhase::EndOfFrame, [&] { _calls.push_back("end"); });
    _loop.Add(FramePhase::Late, [&] { _calls.push_back("late"); });
    _loop.Add(FramePhase::Update, [&] { _calls.push_back("update"); });
    _loop.Add(FramePhase::FixedUpdate, [&] { _calls.push_back("fixed"); });
    _loop.Step(0.02);
    EXPECT_EQ(_calls, (std::vector<std::string>{"fixed", "update", "late", "end"}));
}

TEST_F(FrameLoopTest, FixedStepAccumulatesAndIsCapped) {
    int fixed = 0;
    _loop.Add(FramePhase::FixedUpdate, [&] { ++fixed; });
    _loop.Step(0.01);
    EXPECT_EQ(fixed, 0);
    _loop.Step(0.01);
    EXPECT_EQ(fixed, 1);
    _loop.Step(0.05);
    EXPECT_EQ(fixed, 3);
    _clock.SetTimeScale(100.0f);
    _loop.Step(0.1);
    EXPECT_EQ(fixed, 3 + FrameLoop::MaxFixedStepsPerFrame);
}

TEST_F(FrameLoopTest, OrderValuesThenInsertionOrder) {
    _loop.Add(FramePhase::Update, [&] { _calls.push_back("b"); });
    _loop.Add(FramePhase::Update, [&] { _calls.push_back("late-order"); }, 10);
    _loop.Add(FramePhase::Update, [&] { _calls.push_back("early-order"); }, -10);
    _loop.Add(FramePhase::Update, [&] { _calls.push_back("c"); });
    _loop.Step(0.01);
    EXPECT_EQ(_calls, (std::vector<std::string>{"early-order", "b", "c", "late-order"}));
}

TEST_F(FrameLoopTest, PostRunsOnceAndRemoveDuringFrameStopsCallback) {
    LoopCallbackId victim = 0;
    _loop.Add(FramePhase::Update, [&] {
        _calls.push_back("remover");
        _loop.Remove(victim);
    });
    victim = _loop.Add(FramePhase::Update, [&] { _calls.push_back("victim"); });
    _loop.Post(FramePhase::Late, [&] { _calls.push_back("once"); });
    _loop.Step(0.01);
    _loop.Step(0.01);
    EXPECT_EQ(_calls, (std::vector<std::string>{"remover", "once", "remover"}));
}

TEST_F(FrameLoopTest, ThrowingCallbackIsLoggedAndFrameGoesOn) {
    Log::SetQuiet(true);
    _loop.Add(FramePhase::Update, [] { throw std::runtime_error("x"); });
    _loop.Add(FramePhase::Update, [&] { _calls.push_back("after"); });
    _loop.Step(0.01);
    Log::SetQuiet(false);
    EXPECT_EQ(_calls, (std::vector<std::string>{"after"}));
}

TEST_F(FrameLoopTest, SignalsRaiseOnlyOnChange) {
    int pauses = 0;
    int quits = 0;
    _loop.PauseChanged.Subscribe([&](bool) { ++pauses; });
    _loop.Quitting.Subscribe([&] { ++quits; });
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
    _loop.Add(FramePhase::Update, [&a, &b, &c, this] { a += _clock.DeltaTime(); b = a; c = b; });
    _loop.Add(FramePhase::FixedUpdate, [&a, &b, &c] { a += 1; b = a; c = b; });
    _loop.Step(0.05);
    testing_support::AllocationCounter counter;
    counter.Start();
    for (int i = 0; i < 10; ++i) {
        _loop.Step(0.05);
    }
    EXPECT_EQ(counter.Stop(), 0u);
}

}  // namespace
}  // namespace platform
