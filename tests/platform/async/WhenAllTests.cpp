/*
 * Checks how WhenAll joins tasks: it gives the values in task order, or ends with the first
 * failure or cancellation, its own token's included. Ending early leaves the other tasks running,
 * and their later failures are still reported. The tests settle TaskCompletionSources by hand and
 * step once to let the joined task move on.
 */
#include <gtest/gtest.h>

#include <exception>
#include <stdexcept>
#include <string>
#include <vector>

#include "AsyncTest.h"

namespace platform::testing_async {
namespace {

// Drops the value and keeps only how the task ended, so it works for any result type.
template <class T>
Task<std::string> Outcome(Task<T> task) {
    try {
        co_await task;
        co_return "completed";
    } catch (const OperationCanceledError&) {
        co_return "canceled";
    } catch (const std::exception& error) {
        co_return std::string("error ") + error.what();
    }
}

// WhenAll only waits here; the values are fetched afterwards from the tasks, which have finished
// by then. With 7 and " dwarves" the result is "7 dwarves".
Task<std::string> Join(Task<int> number, Task<std::string> text, CancellationToken token) {
    co_await WhenAll(number, text, token);
    co_return std::to_string(co_await number) + co_await text;
}

class WhenAllTest : public AsyncTest {
protected:
    TaskCompletionSource<int> _sources[3];
    std::vector<Task<int>> Tasks() { return {_sources[0].Task(), _sources[1].Task(), _sources[2].Task()}; }
};

TEST_F(WhenAllTest, CompletesWithTheValuesInTaskOrder) {
    Task<std::vector<int>> all = WhenAll(Tasks());

    // Settled in the order 2, 0, 1, so a result built in finishing order would be 3, 1, 2.
    _sources[2].TrySetResult(3);
    _sources[0].TrySetResult(1);
    _stepper.Step();
    EXPECT_EQ(all.Status(), TaskStatus::Pending);
    _sources[1].TrySetResult(2);
    _stepper.Step();

    EXPECT_EQ(ValueOf(all), (std::vector<int>{1, 2, 3}));
}

TEST_F(WhenAllTest, AnEmptyOrFinishedGroupCompletesAtOnce) {
    for (auto& source : _sources) {
        source.TrySetResult(4);
    }

    // There is nothing to wait for in either group, so both must be finished without a Step.
    Task<> empty = WhenAll(std::vector<Task<>>());
    Task<std::vector<int>> finished = WhenAll(Tasks());

    EXPECT_TRUE(empty.IsCompleted());
    EXPECT_EQ(ValueOf(finished), (std::vector<int>{4, 4, 4}));
}

TEST_F(WhenAllTest, TheFirstFailureOrCancellationEndsItEarly) {
    struct Case {
        bool fault;
        std::string seen;
    };
    for (const Case& c : {Case{true, "error first"}, Case{false, "canceled"}}) {
        SCOPED_TRACE(c.seen);
        TaskCompletionSource<int> sources[2];
        Task<std::string> all =
            Outcome(WhenAll(std::vector<Task<int>>{sources[0].Task(), sources[1].Task()}));

        // The second task is the one that ends while the first is still pending, so WhenAll can't
        // simply be awaiting them in order.
        if (c.fault) {
            sources[1].TrySetException(std::make_exception_ptr(std::runtime_error("first")));
        } else {
            sources[1].TrySetCanceled();
        }
        _stepper.Step();

        EXPECT_EQ(ValueOf(all), c.seen);
        EXPECT_EQ(sources[0].Task().Status(), TaskStatus::Pending) << "the others run on";
        EXPECT_TRUE(sources[0].TrySetResult(1));
    }
    EXPECT_EQ(CountLogged(LogLevel::Exception), 0) << "the failure WhenAll rethrew counts as observed";
}

TEST_F(WhenAllTest, ALaterFailureOfAnotherTaskIsStillReported) {
    Task<std::string> all = Outcome(WhenAll(Tasks()));
    _sources[0].TrySetException(std::make_exception_ptr(std::runtime_error("first")));
    _stepper.Step();
    ASSERT_EQ(ValueOf(all), "error first");

    // WhenAll has already ended with "first", so nobody is left to observe this second failure.
    _sources[1].TrySetException(std::make_exception_ptr(std::runtime_error("second")));
    _sources[2].TrySetResult(3);
    _stepper.Step();
    for (auto& source : _sources) {
        // Replacing the sources drops the last handles to their tasks. Only then is an unobserved
        // failure logged; "first" stays out because WhenAll passed it on.
        source = TaskCompletionSource<int>();
    }

    ASSERT_EQ(CountLogged(LogLevel::Exception), 1);
    EXPECT_EQ(_logged.back().text, "Task->Release: unobserved failure: second");
}

TEST_F(WhenAllTest, ItsTokenEndsItEarlyAndTheTasksRunOn) {
    CancellationTokenSource source;
    Task<std::string> all = Outcome(WhenAll(Tasks(), source.Token()));
    _stepper.Step();

    source.Cancel();
    EXPECT_EQ(all.Status(), TaskStatus::Pending) << "nothing resumes inside Cancel";
    _stepper.Step();

    EXPECT_EQ(ValueOf(all), "canceled");
    for (auto& tcs : _sources) {
        // The token belongs to the wait alone and isn't handed on to the tasks.
        EXPECT_EQ(tcs.Task().Status(), TaskStatus::Pending);
    }
}

TEST_F(WhenAllTest, TheListFormMixesResultTypesAndTakesTheTokenLast) {
    TaskCompletionSource<std::string> text;
    // The empty braces give a token that never cancels.
    Task<std::string> joined = Join(_sources[0].Task(), text.Task(), {});

    _sources[0].TrySetResult(7);
    text.TrySetResult(" dwarves");
    _stepper.Step();

    EXPECT_EQ(ValueOf(joined), "7 dwarves");
}

}  // namespace
}  // namespace platform::testing_async
