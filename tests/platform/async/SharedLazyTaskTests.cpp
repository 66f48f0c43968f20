/*
 * Checks that SharedLazyTask calls its factory on first use and shares that one outcome, success
 * or failure, with later callers. The fixture's gate keeps a load unfinished, so several callers
 * can join it; setting the gate and stepping once lets them through. _runs counts how often a body
 * was started.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "AsyncTest.h"

namespace platform::testing_async {
namespace {

// Reads runs again after the gate, so a second start would show in the value too: 20 instead of
// 10.
Task<int> CountedLoad(int& runs, Task<> gate) {
    ++runs;
    co_await gate;
    co_return 10 * runs;
}

// Suspends for a frame before throwing, so the failure arrives after Get has returned.
Task<int> FailingLoad(int& runs) {
    ++runs;
    co_await NextFrame();
    throw std::runtime_error("load failed");
}

Task<int> Await(Task<int> task) {
    co_return co_await task;
}

class SharedLazyTaskTest : public AsyncTest {
protected:
    int _runs = 0;
    TaskCompletionSource<> _gate;
};

TEST_F(SharedLazyTaskTest, NothingRunsBeforeTheFirstCall) {
    SharedLazyTask<int> lazy([this] { return CountedLoad(_runs, _gate.Task()); });

    _stepper.Step();

    EXPECT_FALSE(lazy.IsStarted());
    EXPECT_EQ(_runs, 0);
}

TEST_F(SharedLazyTaskTest, TheBodyRunsOnceForConcurrentAndLaterCallers) {
    SharedLazyTask<int> lazy([this] { return CountedLoad(_runs, _gate.Task()); });
    Task<int> first = Await(lazy.Get());
    Task<int> second = Await(lazy.Get());
    EXPECT_EQ(_runs, 1);

    _gate.TrySetResult();
    _stepper.Step();
    // Asked for after the load has ended. No Step follows, so this await must finish without
    // suspending.
    Task<int> later = Await(lazy.Get());

    EXPECT_EQ(_runs, 1);
    EXPECT_EQ(ValueOf(first), 10);
    EXPECT_EQ(ValueOf(second), 10);
    EXPECT_EQ(ValueOf(later), 10);
}

TEST_F(SharedLazyTaskTest, StartBeginsTheWorkThatGetThenShares) {
    SharedLazyTask<int> lazy([this] { return CountedLoad(_runs, _gate.Task()); });

    lazy.Start();
    lazy.Start();
    EXPECT_TRUE(lazy.IsStarted());
    _gate.TrySetResult();
    _stepper.Step();

    EXPECT_EQ(ValueOf(lazy.Get()), 10);
    EXPECT_EQ(_runs, 1);
}

TEST_F(SharedLazyTaskTest, AFailureIsSharedAndNotRetried) {
    SharedLazyTask<int> lazy([this] { return FailingLoad(_runs); });
    Task<int> first = Await(lazy.Get());
    _stepper.Step();

    Task<int> later = Await(lazy.Get());

    EXPECT_TRUE(first.IsFaulted());
    EXPECT_TRUE(later.IsFaulted());
    EXPECT_EQ(_runs, 1);
    first.Forget();
    later.Forget();
}

TEST_F(SharedLazyTaskTest, AFactoryThatThrowsGivesAFaultedTask) {
    // This lambda is no coroutine: it throws before any task exists. Get has to catch that and
    // turn it into a faulted task.
    SharedLazyTask<int> lazy([]() -> Task<int> { throw std::runtime_error("no factory today"); });

    Task<int> task = lazy.Get();

    EXPECT_TRUE(task.IsFaulted());
    EXPECT_TRUE(lazy.Get().IsFaulted());
    task.Forget();
}

}  // namespace
}  // namespace platform::testing_async
