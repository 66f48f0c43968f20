/*
 * Runs coroutine-backed AsyncFunc objects frame by frame and checks how a run ends: by reaching
 * its end, by stop, restart or exception, or by loss of its owner. The routines bump _ended when
 * they reach their last line, while a Finished subscriber bumps _finished, so the two counters
 * separate a routine that ran through from a run that was reported as finished. Frames pass when a
 * test steps _stepper, which makes the step counts part of what is tested.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "app/async/AsyncFunc.h"
#include "app/support/LogCapture.h"
#include "platform/scene/Scene.h"
#include "support/FrameStepper.h"

namespace app {
namespace {

class Owner final : public platform::Component {};

// With frames at 0 the loop is skipped and the routine reaches its end without suspending. The
// counter is a reference kept across frames, so it has to outlive the routine.
platform::Routine WaitThenCount(int frames, int& ended) {
    for (int i = 0; i < frames; ++i) {
        co_await platform::NextFrame();
    }
    ++ended;
}

// Waiting a frame first makes the exception surface in a loop step, not inside Start.
platform::Routine Throwing() {
    co_await platform::NextFrame();
    throw std::runtime_error("broken routine");
}

class AsyncFuncTest : public ::testing::Test {
protected:
    tests::LogCapture _log;
    // Declared before _scenes, which is built on its loop and is destroyed before it.
    testing_support::FrameStepper _stepper;
    platform::SceneManager _scenes{_stepper.Loop()};
    platform::Scene& _scene = _scenes.CreateScene("funcs");
    Owner& _owner = _scene.CreateObject("owner").AddComponent<Owner>();
    int _ended = 0;
    int _finished = 0;
};

TEST_F(AsyncFuncTest, RunsToItsEndAndRaisesFinished) {
    AsyncFunc<> func(_owner, [this] { return WaitThenCount(2, _ended); });
    func.Finished.Subscribe([this] { ++_finished; });

    func.Start();
    EXPECT_TRUE(func.IsProcessing());
    _stepper.Step(3);

    EXPECT_EQ(_ended, 1);
    EXPECT_EQ(_finished, 1);
    EXPECT_FALSE(func.IsProcessing());
    EXPECT_TRUE(func.RunningRoutine().IsEmpty());
}

TEST_F(AsyncFuncTest, StartTwiceOnlyTheSecondRunFinishes) {
    AsyncFunc<int> func(_owner, [this](int frames) { return WaitThenCount(frames, _ended); });
    func.Finished.Subscribe([this] { ++_finished; });

    func.Start(2);
    _stepper.Step();
    // The first run has had one of its two frames here. The four steps below would suffice for
    // both runs, so a count of 1 shows that the first was dropped.
    func.Start(2);
    _stepper.Step(4);

    EXPECT_EQ(_ended, 1);
    EXPECT_EQ(_finished, 1);
}

TEST_F(AsyncFuncTest, StopEndsWithoutFinishedAndIdleStopDoesNothing) {
    AsyncFunc<> func(_owner, [this] { return WaitThenCount(2, _ended); });
    func.Finished.Subscribe([this] { ++_finished; });

    func.Stop();
    func.Start();
    func.Stop();
    _stepper.Step(4);

    EXPECT_EQ(_ended, 0);
    EXPECT_EQ(_finished, 0);
    EXPECT_FALSE(func.IsProcessing());
}

TEST_F(AsyncFuncTest, RoutineThatEndsAtOnceFinishesInsideStart) {
    AsyncFunc<> func(_owner, [this] { return WaitThenCount(0, _ended); });
    func.Finished.Subscribe([this] { ++_finished; });

    func.Start();

    EXPECT_EQ(_finished, 1);
    EXPECT_FALSE(func.IsProcessing());
}

TEST_F(AsyncFuncTest, ThrowingRoutineEndsTheRunWithoutFinished) {
    AsyncFunc<> func(_owner, [] { return Throwing(); });
    func.Finished.Subscribe([this] { ++_finished; });

    func.Start();
    _stepper.Step(2);

    EXPECT_EQ(_finished, 0);
    EXPECT_FALSE(func.IsProcessing());
    EXPECT_EQ(_log.At(platform::LogLevel::Exception).size(), 1u);
}

TEST_F(AsyncFuncTest, InactiveOwnerRunsNothing) {
    _owner.SetEnabled(false);
    AsyncFunc<> func(_owner, [this] { return WaitThenCount(1, _ended); });

    func.Start();
    _stepper.Step(2);

    EXPECT_FALSE(func.IsProcessing());
    EXPECT_EQ(_ended, 0);
}

TEST_F(AsyncFuncTest, DestroyedOwnerEndsTheRunAndLaterCallsAreSafe) {
    AsyncFunc<> func(_owner, [this] { return WaitThenCount(5, _ended); });
    func.Finished.Subscribe([this] { ++_finished; });
    func.Start();

    // The owner goes while the routine still waits for its five frames; from here on the test asks
    // func.Owner() instead of using _owner.
    platform::DestroyImmediate(_owner.GetGameObject());
    _stepper.Step(6);
    func.Stop();
    func.Start();

    EXPECT_EQ(_ended, 0);
    EXPECT_EQ(_finished, 0);
    EXPECT_EQ(func.Owner(), nullptr);
}

}  // namespace
}  // namespace app
