/*
 * Checks the producer side of a task: one outcome set through a TaskCompletionSource settles the
 * task, and later attempts are refused. Awaiters are resumed by a scheduler tick, not by the
 * setter. The remaining tests follow ownership: what the task and the log show when copies are
 * dropped, moved from or given a null exception.
 */
#include <gtest/gtest.h>

#include <exception>
#include <optional>
#include <stdexcept>
#include <string>

#include "AsyncTest.h"

namespace platform::testing_async {
namespace {

enum class Set { Result, Exception, Canceled };

// Returns what the TrySet call returned: true if this outcome settled the task, false if the task
// was settled before.
bool Apply(TaskCompletionSource<int>& source, Set set) {
    switch (set) {
        case Set::Result:
            return source.TrySetResult(5);
        case Set::Exception:
            return source.TrySetException(std::make_exception_ptr(std::runtime_error("x")));
        case Set::Canceled:
            return source.TrySetCanceled();
    }
    // Reached only by a value outside the enum, since each listed case returns.
    return false;
}

Task<int> Await(Task<int> task) {
    co_return co_await task;
}

class TaskCompletionSourceTest : public AsyncTest {};

TEST_F(TaskCompletionSourceTest, TheFirstOutcomeWins) {
    struct Case {
        Set first;
        Set second;
        TaskStatus status;
    };
    const Case cases[] = {
        {Set::Result, Set::Exception, TaskStatus::Completed},
        {Set::Result, Set::Canceled, TaskStatus::Completed},
        {Set::Exception, Set::Result, TaskStatus::Faulted},
        {Set::Exception, Set::Canceled, TaskStatus::Faulted},
        {Set::Canceled, Set::Result, TaskStatus::Canceled},
        {Set::Canceled, Set::Exception, TaskStatus::Canceled},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << static_cast<int>(c.first) << " then " << static_cast<int>(c.second));
        TaskCompletionSource<int> source;
        Task<int> task = source.Task();

        EXPECT_TRUE(Apply(source, c.first));
        EXPECT_FALSE(Apply(source, c.second));
        // Repeating the winning outcome is refused as well; it doesn't count as agreement.
        EXPECT_FALSE(Apply(source, c.first));

        EXPECT_EQ(task.Status(), c.status);
        if (c.status == TaskStatus::Completed) {
            EXPECT_EQ(ValueOf(task), 5);
        }
        // Nobody awaits the task, so in the faulted cases this gives up the failure here rather
        // than when the handle goes out of scope.
        task.Forget();
    }
}

TEST_F(TaskCompletionSourceTest, AwaitersResumeInTheTickNotInsideTrySetResult) {
    TaskCompletionSource<int> source;
    Task<int> awaiter = Await(source.Task());

    source.TrySetResult(3);
    // The code that sets a result can therefore rely on no awaiter running in the middle of its
    // own work.
    EXPECT_EQ(awaiter.Status(), TaskStatus::Pending);
    _stepper.Step();

    EXPECT_EQ(ValueOf(awaiter), 3);
}

TEST_F(TaskCompletionSourceTest, DroppingTheLastCopyWithoutAnOutcomeCancelsTheTask) {
    std::optional<TaskCompletionSource<int>> source;
    source.emplace();
    Task<int> task = source->Task();
    // Copying the optional copies the source inside it, so two holders now share one task. The
    // optionals let the test pick the moment each holder goes away.
    std::optional<TaskCompletionSource<int>> copy = source;

    source.reset();
    EXPECT_EQ(task.Status(), TaskStatus::Pending) << "a copy still holds it";
    copy.reset();

    EXPECT_TRUE(task.IsCanceled());
    // The awaiting side sees a plain cancellation, so the warning is what points to the forgotten
    // outcome.
    EXPECT_EQ(CountLogged(LogLevel::Warning), 1);
}

TEST_F(TaskCompletionSourceTest, DroppingAFinishedSourceLogsNothing) {
    // Declared outside the block so that it outlives its source.
    Task<int> task;
    {
        TaskCompletionSource<int> source;
        task = source.Task();
        source.TrySetResult(1);
    }
    EXPECT_TRUE(task.IsCompleted());
    EXPECT_TRUE(_logged.empty());
}

TEST_F(TaskCompletionSourceTest, ANullExceptionStillFaults) {
    TaskCompletionSource<> source;
    Task<> task = source.Task();

    // A null pointer can't be rethrown, yet the call is accepted and the task must still end as
    // faulted, with a failure that can be logged.
    EXPECT_TRUE(source.TrySetException(nullptr));

    EXPECT_TRUE(task.IsFaulted());
    task.Forget();
    EXPECT_EQ(CountLogged(LogLevel::Exception), 1);
}

TEST_F(TaskCompletionSourceTest, AMovedFromSourceGivesAnEmptyTaskAndRefusesOutcomes) {
    TaskCompletionSource<> source;
    TaskCompletionSource<> moved = std::move(source);

    // The shared state went to moved, which alone can still settle the task. The old object
    // answers with an empty handle and false instead of crashing.
    EXPECT_FALSE(source.Task().Valid());
    EXPECT_FALSE(source.TrySetResult());
    EXPECT_TRUE(moved.TrySetResult());
}

}  // namespace
}  // namespace platform::testing_async
