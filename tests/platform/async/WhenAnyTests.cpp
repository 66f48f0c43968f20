/*
 * Checks how WhenAny settles: which index it yields, how a failed or canceled winner surfaces, and
 * what its token or an empty group does. Outcome turns each ending into a string, so one
 * comparison covers value, cancellation and error alike. Tests that start on pending tasks settle
 * a source or cancel the token by hand, then run the stepper before they read the result.
 */
#include <gtest/gtest.h>

#include <cstddef>
#include <exception>
#include <stdexcept>
#include <string>
#include <vector>

#include "AsyncTest.h"

namespace platform::testing_async {
namespace {

Task<std::string> Outcome(Task<std::size_t> task) {
    try {
        co_return "index " + std::to_string(co_await task);
    } catch (const OperationCanceledError&) {
        // Caught ahead of the general handler, so a cancellation reads "canceled" even if its type
        // derives from std::exception.
        co_return "canceled";
    } catch (const std::exception& error) {
        co_return std::string("error ") + error.what();
    }
}

class WhenAnyTest : public AsyncTest {
protected:
    TaskCompletionSource<int> _sources[3];
    std::vector<Task<int>> Tasks() { return {_sources[0].Task(), _sources[1].Task(), _sources[2].Task()}; }
};

TEST_F(WhenAnyTest, GivesTheIndexOfTheFirstToFinish) {
    Task<std::string> any = Outcome(WhenAny(Tasks()));
    _stepper.Step();

    // Both sources settle before the next step, the higher index first, so the answer must follow
    // the order of finishing and not the position.
    _sources[2].TrySetResult(1);
    _sources[0].TrySetResult(1);
    _stepper.Step();

    EXPECT_EQ(ValueOf(any), "index 2");
}

TEST_F(WhenAnyTest, AmongFinishedTasksTheLowestIndexWinsAtOnce) {
    _sources[2].TrySetResult(1);
    _sources[1].TrySetResult(1);

    // Source 2 was settled first, but both were done before this call, so position decides and no
    // step is needed.
    Task<std::string> any = Outcome(WhenAny(Tasks()));

    EXPECT_EQ(ValueOf(any), "index 1");
}

TEST_F(WhenAnyTest, AFailedOrCanceledWinnerIsRethrown) {
    struct Case {
        bool fault;
        std::string seen;
    };
    for (const Case& c : {Case{true, "error lost"}, Case{false, "canceled"}}) {
        SCOPED_TRACE(c.seen);
        TaskCompletionSource<int> first, second;
        Task<std::string> any = Outcome(WhenAny(first.Task(), second.Task()));

        if (c.fault) {
            second.TrySetException(std::make_exception_ptr(std::runtime_error("lost")));
        } else {
            second.TrySetCanceled();
        }
        _stepper.Step();

        EXPECT_EQ(ValueOf(any), c.seen);
        // TrySetResult returns true only on an unsettled source, so this shows the loser was
        // neither canceled nor completed.
        EXPECT_TRUE(first.TrySetResult(1)) << "the other task runs on";
    }
    EXPECT_EQ(CountLogged(LogLevel::Exception), 0);
}

TEST_F(WhenAnyTest, ItsTokenEndsItEarly) {
    CancellationTokenSource source;
    Task<std::string> any = Outcome(WhenAny(_sources[0].Task(), _sources[1].Task(), source.Token()));

    source.Cancel();
    _stepper.Step();

    EXPECT_EQ(ValueOf(any), "canceled");
    EXPECT_EQ(_sources[0].Task().Status(), TaskStatus::Pending);
}

TEST_F(WhenAnyTest, AnEmptyGroupFaults) {
    Task<std::string> any = Outcome(WhenAny(std::vector<Task<>>()));

    EXPECT_EQ(ValueOf(any), "error WhenAny: no tasks to wait for");
}

}  // namespace
}  // namespace platform::testing_async
