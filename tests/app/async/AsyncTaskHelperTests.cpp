/*
 * Checks how the task from WaitForCompletedTask settles for the different ways a tween can end.
 * The tweens are created by the fixture's manager and move _value as the stepper advances the
 * shared loop. A tween that reaches its end completes the task, while one killed early, or already
 * dead, cancels it.
 */
#include <gtest/gtest.h>

#include "app/async/AsyncTaskHelper.h"
#include "platform/async/OperationCanceledError.h"
#include "platform/tween/Tween.h"
#include "support/FrameStepper.h"

namespace app {
namespace {

// Awaits task and says how the await ended.
platform::Task<void> AwaitCompletion(platform::Task<void> task, bool& threwCanceled) {
    // The cancellation is swallowed here, so the wrapping task itself ends as completed and the
    // flag alone tells that the inner task was canceled.
    try {
        co_await task;
    } catch (const platform::OperationCanceledError&) {
        threwCanceled = true;
    }
}

class AsyncTaskHelperTest : public ::testing::Test {
protected:
    // The setter writes through this, so the tween drives the fixture's _value from its current
    // value to 1.
    platform::Tween NewTween(float duration) {
        return _tweens.To([this] { return _value; }, [this](float v) { _value = v; }, 1.0f, duration);
    }

    testing_support::FrameStepper _stepper;
    platform::TweenManager _tweens{_stepper.Loop()};
    float _value = 0.0f;
};

TEST_F(AsyncTaskHelperTest, CompletesWhenTheTweenCompletesDespiteTheAutoKill) {
    platform::Tween tween = NewTween(0.1f);
    platform::Task<void> task = AsyncTaskHelper::WaitForCompletedTask(tween);

    _stepper.StepSeconds(0.3);

    EXPECT_TRUE(task.IsCompleted());
    EXPECT_FLOAT_EQ(_value, 1.0f);
    EXPECT_FALSE(tween.IsActive());
}

TEST_F(AsyncTaskHelperTest, KilledBeforeTheEndIsCanceledAndAwaitingThrows) {
    platform::Tween tween = NewTween(1.0f);
    bool threwCanceled = false;
    platform::Task<void> awaited =
        AwaitCompletion(AsyncTaskHelper::WaitForCompletedTask(tween), threwCanceled);

    _stepper.Step(2);
    tween.Kill();
    _stepper.Step(1);

    EXPECT_TRUE(awaited.IsCompleted());
    EXPECT_TRUE(threwCanceled);
}

TEST_F(AsyncTaskHelperTest, CompletedByHandIsCompleted) {
    platform::Tween tween = NewTween(1.0f);
    platform::Task<void> task = AsyncTaskHelper::WaitForCompletedTask(tween);

    // Passing true finishes the tween before killing it, so the task completes although almost
    // none of its one second has passed.
    tween.Kill(true);
    _stepper.Step(1);

    EXPECT_TRUE(task.IsCompleted());
}

TEST_F(AsyncTaskHelperTest, DeadHandleIsCanceledAtOnce) {
    platform::Tween tween = NewTween(0.1f);
    tween.Kill();

    // Two kinds of dead handle are covered: a tween that was killed and a default-made handle that
    // never had one.
    EXPECT_TRUE(AsyncTaskHelper::WaitForCompletedTask(tween).IsCanceled());
    EXPECT_TRUE(AsyncTaskHelper::WaitForCompletedTask(platform::Tween()).IsCanceled());
}

TEST_F(AsyncTaskHelperTest, ReplacesTheTweensOwnCallbacks) {
    bool oldCallbackRan = false;
    // This callback is set before the helper is called, and the helper's own takes its place.
    platform::Tween tween = NewTween(0.1f).OnComplete([&] { oldCallbackRan = true; });
    platform::Task<void> task = AsyncTaskHelper::WaitForCompletedTask(tween);

    _stepper.StepSeconds(0.3);

    EXPECT_TRUE(task.IsCompleted());
    EXPECT_FALSE(oldCallbackRan);
}

}  // namespace
}  // namespace app
