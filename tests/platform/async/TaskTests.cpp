/*
 * Checks the life of a Task coroutine: it runs at once up to its first suspension, resumes in the
 * scheduler's tick, and ends as completed, faulted or canceled. Small coroutines that wait on a
 * gate or on the next frame serve as subjects, and the tests open the gate and step frames by
 * hand. Much of the rest concerns failures nobody awaited, which are logged once, either on Forget
 * or when the last handle goes. The death tests at the end run without the fixture, and so without
 * a scheduler.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "AsyncTest.h"

namespace platform::testing_async {
namespace {

enum class Outcome { Complete, Fault, Cancel };

// Waits first, so that an awaiter can attach before the outcome is decided. The -1 is reached only
// when Cancel is asked for with a token that isn't canceled, so callers must cancel the source
// beforehand.
Task<int> EndAfterGate(Task<> gate, Outcome outcome, CancellationToken token) {
    co_await gate;
    switch (outcome) {
        case Outcome::Complete:
            co_return 7;
        case Outcome::Fault:
            throw std::runtime_error("boom");
        case Outcome::Cancel:
            token.ThrowIfCancellationRequested();
    }
    co_return -1;
}

Task<std::string> Describe(Task<int> task) {
    try {
        int value = co_await task;
        co_return "value " + std::to_string(value);
    } catch (const OperationCanceledError&) {
        co_return "canceled";
    } catch (const std::exception& error) {
        co_return std::string("error ") + error.what();
    }
}

Task<> RecordAroundNextFrame(std::vector<std::string>& steps) {
    steps.push_back("start");
    co_await NextFrame();
    steps.push_back("resumed");
}

// co_await binds tighter than +, so this adds 1 to the awaited value. Each layer thus leaves a
// mark on the result.
Task<int> Forward(Task<int> inner) {
    co_return co_await inner + 1;
}

Task<int> AfterNextFrame(int value) {
    co_await NextFrame();
    co_return value;
}

Task<> Fail(Task<> gate) {
    co_await gate;
    throw std::runtime_error("nobody listens");
}

// Reports its own destruction through a reference, so the flag must outlive the coroutine frame
// that holds the guard.
struct Guard {
    bool& destroyed;
    ~Guard() { destroyed = true; }
};

// The guard lives in the coroutine frame. It is destroyed when the body ends or when the suspended
// frame is torn down, which is how a test can see the latter.
Task<> HoldGuardUntil(Task<> gate, bool& destroyed) {
    Guard guard{destroyed};
    co_await gate;
}

class Loader {
public:
    Task<bool> LoadAsync(CancellationToken token = {}) {
        co_await NextFrame(token);
        co_return true;
    }
};

class Initializer {
public:
    explicit Initializer(Loader& other) : _other(other) {}
    // The same token goes to both awaits, so a cancellation takes effect in whichever one is
    // pending. The coroutine uses this and _other after suspending, so both objects must outlive
    // the task.
    Task<bool> InitializeAsync(CancellationToken token = {}) {
        co_await Delay(0.5f, DelayType::Scaled, token);
        bool ok = co_await _other.LoadAsync(token);
        co_return ok;
    }

private:
    Loader& _other;
};

class TaskTest : public AsyncTest {};

TEST_F(TaskTest, AServiceMethodAwaitsADelayThenAnotherService) {
    Loader loader;
    Initializer initializer(loader);
    CancellationTokenSource lifetime;

    Task<bool> run = initializer.InitializeAsync(lifetime.Token());
    // The half-second delay takes 30 default steps, which fits frames of 1/60 second.
    _stepper.Step(30);
    EXPECT_EQ(run.Status(), TaskStatus::Pending) << "the delay ends in frame 30, the load a frame later";
    _stepper.Step();

    EXPECT_TRUE(ValueOf(run));
}

TEST_F(TaskTest, CancelingTheLifetimeTokenCancelsTheWholeChain) {
    Loader loader;
    Initializer initializer(loader);
    CancellationTokenSource lifetime;
    Task<bool> run = initializer.InitializeAsync(lifetime.Token());
    // Brings the chain past the delay and into LoadAsync, so the cancellation starts in the
    // innermost task and has to travel up through InitializeAsync.
    _stepper.Step(30);

    lifetime.Cancel();
    _stepper.Step();

    EXPECT_TRUE(run.IsCanceled());
    EXPECT_EQ(_stepper.Scheduler().PendingTaskCount(), 0u);
}

TEST_F(TaskTest, BodyRunsAtOnceUpToItsFirstSuspension) {
    std::vector<std::string> steps;

    Task<> task = RecordAroundNextFrame(steps);

    EXPECT_EQ(steps, (std::vector<std::string>{"start"}));
    EXPECT_EQ(task.Status(), TaskStatus::Pending);
    _stepper.Step();
    EXPECT_EQ(steps, (std::vector<std::string>{"start", "resumed"}));
    EXPECT_TRUE(task.IsCompleted());
}

TEST_F(TaskTest, CompletionFailureAndCancellationAreDistinctOutcomes) {
    struct Case {
        Outcome outcome;
        TaskStatus status;
        std::string seenByAwaiter;
    };
    const Case cases[] = {
        {Outcome::Complete, TaskStatus::Completed, "value 7"},
        {Outcome::Fault, TaskStatus::Faulted, "error boom"},
        {Outcome::Cancel, TaskStatus::Canceled, "canceled"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.outcome));
        TaskCompletionSource<> gate;
        CancellationTokenSource source;
        // Canceled for all three cases, but only the Cancel outcome looks at the token.
        source.Cancel();

        Task<int> task = EndAfterGate(gate.Task(), c.outcome, source.Token());
        // Attached before the gate opens. It also observes the failure, which is why no exception
        // is logged below.
        Task<std::string> seen = Describe(task);
        gate.TrySetResult();
        _stepper.Step();

        EXPECT_EQ(task.Status(), c.status);
        EXPECT_EQ(task.IsCompleted(), c.status == TaskStatus::Completed);
        EXPECT_EQ(task.IsFaulted(), c.status == TaskStatus::Faulted);
        EXPECT_EQ(task.IsCanceled(), c.status == TaskStatus::Canceled);
        EXPECT_EQ(ValueOf(seen), c.seenByAwaiter);
        EXPECT_EQ(CountLogged(LogLevel::Exception), 0);
    }
}

TEST_F(TaskTest, EveryAwaiterGetsTheSameResult) {
    TaskCompletionSource<int> source;
    Task<int> task = source.Task();
    Task<int> first = Forward(task);
    Task<int> second = Forward(task);

    source.TrySetResult(41);
    _stepper.Step();
    // Started after the last Step, so it can only have a value if it never suspended.
    Task<int> later = Forward(task);

    EXPECT_EQ(ValueOf(first), 42);
    EXPECT_EQ(ValueOf(second), 42);
    EXPECT_EQ(ValueOf(later), 42) << "awaiting a finished task does not suspend";
}

TEST_F(TaskTest, ContinuationsResumeInUpdateAtTheTasksOrder) {
    std::vector<std::string> calls;
    TaskCompletionSource<int> early, late;
    _stepper.Loop().Add(
        FramePhase::Update, [&] { calls.push_back("input"); }, LoopOrder::Input);
    _stepper.Loop().Add(
        FramePhase::Update, [&] { calls.push_back("service"); }, LoopOrder::Default);
    Task<int> fromEarly = Forward(early.Task());
    Task<int> fromLate = Forward(late.Task());
    // FixedUpdate comes before Update in the step, so early is set by the time tasks resume in
    // frame one.
    _stepper.Loop().Post(FramePhase::FixedUpdate, [&] { early.TrySetResult(1); });
    // Runs at the Default order, after tasks have resumed in this frame. The awaiter of late
    // therefore has to wait for frame two, behind that frame's "input".
    _stepper.Loop().Post(
        FramePhase::Update, [&] { late.TrySetResult(2); }, LoopOrder::Default);
    bool seen[2] = {false, false};
    auto watch = [&](Task<int>& task, bool& wasSeen, const char* name) {
        // One place behind the tasks' own order, so a resumption is noted before "service" can
        // run. The callback is called each frame; wasSeen keeps the name from being recorded
        // twice.
        _stepper.Loop().Add(
            FramePhase::Update,
            [&task, &calls, &wasSeen, name] {
                if (!wasSeen && task.IsCompleted()) {
                    wasSeen = true;
                    calls.push_back(name);
                }
            },
            LoopOrder::Tasks + 1);
    };
    watch(fromEarly, seen[0], "early resumed");
    watch(fromLate, seen[1], "late resumed");

    _stepper.Step(1, 0.02);
    _stepper.Step(1, 0.02);

    EXPECT_EQ(calls, (std::vector<std::string>{"input", "early resumed", "service", "input", "late resumed",
                                               "service"}));
}

TEST_F(TaskTest, AChainOfAwaitsEndsInOneTick) {
    // Three layers each add 1 to the starting 1, which gives 4. The innermost task resumes in the
    // tick, and its three awaiters finish in that same tick.
    Task<int> chain = Forward(Forward(Forward(AfterNextFrame(1))));

    _stepper.Step();

    EXPECT_EQ(ValueOf(chain), 4);
    EXPECT_EQ(_stepper.Scheduler().PendingTaskCount(), 0u);
}

TEST_F(TaskTest, AnUnobservedFailureIsLoggedWhenItsLastHandleGoesAway) {
    TaskCompletionSource<> gate;
    // The unique_ptr lets the test choose when the only handle is destroyed.
    auto task = std::make_unique<Task<>>(Fail(gate.Task()));
    gate.TrySetResult();
    _stepper.Step();
    ASSERT_TRUE(task->IsFaulted());
    EXPECT_EQ(CountLogged(LogLevel::Exception), 0) << "a handle still exists";

    task.reset();

    ASSERT_EQ(CountLogged(LogLevel::Exception), 1);
    EXPECT_EQ(_logged.back().text, "Task->Release: unobserved failure: nobody listens");
}

TEST_F(TaskTest, AForgottenFailureIsLoggedWhenItHappens) {
    TaskCompletionSource<> gate;
    // The coroutine keeps running without a handle. Its failure has no later release to wait for,
    // so it is logged when it is thrown.
    Fail(gate.Task()).Forget();
    EXPECT_EQ(CountLogged(LogLevel::Exception), 0);

    gate.TrySetResult();
    _stepper.Step();

    ASSERT_EQ(CountLogged(LogLevel::Exception), 1);
    EXPECT_EQ(_logged.back().text, "Task->Forget: unobserved failure: nobody listens");
}

TEST_F(TaskTest, ForgettingAFailedTaskLogsAtOnceAndOnlyOnce) {
    TaskCompletionSource<> gate;
    // With the gate already set, Fail never suspends and is faulted by the time it returns.
    gate.TrySetResult();
    Task<> task = Fail(gate.Task());
    Task<> copy = task;
    ASSERT_TRUE(task.IsFaulted());

    task.Forget();
    EXPECT_FALSE(task.Valid());
    EXPECT_EQ(CountLogged(LogLevel::Exception), 1);
    // Drops the last handle. Forget has already reported the failure, so this release must not log
    // it again.
    copy = Task<>();

    EXPECT_EQ(CountLogged(LogLevel::Exception), 1);
}

TEST_F(TaskTest, ObservedFailuresAndCancellationsAreNotLogged) {
    TaskCompletionSource<> gate;
    CancellationTokenSource source;
    source.Cancel();
    {
        Task<int> failed = EndAfterGate(gate.Task(), Outcome::Fault, {});
        Task<int> canceled = EndAfterGate(gate.Task(), Outcome::Cancel, source.Token());
        Task<std::string> observer = Describe(failed);
        gate.TrySetResult();
        _stepper.Step();
        ASSERT_TRUE(observer.IsCompleted());
        // Nobody awaited this task, but a cancellation isn't a failure and leaves no exception in
        // the log.
        canceled.Forget();
    }
    EXPECT_EQ(CountLogged(LogLevel::Exception), 0);
}

TEST_F(TaskTest, ASchedulerGoingAwayDestroysSuspendedFramesAndCancelsTheirTasks) {
    bool destroyed = false;
    // Kept alive outside the block, so the task is canceled by the scheduler's end and not by a
    // dropped source.
    TaskCompletionSource<> never;
    Task<> task;
    {
        testing_support::FrameStepper inner;
        task = HoldGuardUntil(never.Task(), destroyed);
        // Only the suspended coroutine counts as pending, not the task behind never.
        EXPECT_EQ(inner.Scheduler().PendingTaskCount(), 1u);
        EXPECT_EQ(TaskScheduler::Current(), &inner.Scheduler());
    }
    EXPECT_TRUE(destroyed);
    EXPECT_TRUE(task.IsCanceled());
    EXPECT_EQ(TaskScheduler::Current(), &_stepper.Scheduler()) << "the outer scheduler is current again";
}

TEST_F(TaskTest, AnEmptyHandleIsInvalidAndForgetsQuietly) {
    Task<int> task;
    EXPECT_FALSE(task.Valid());
    task.Forget();
    EXPECT_FALSE(task.Valid());
}

// The threadsafe style runs the test again in a fresh child process for the statement that should
// die, so threads of the parent can't disturb it. The source has no outcome, so Forward must
// suspend, and that is what needs a scheduler.
TEST(TaskDeathTest, SuspendingWithNoSchedulerAborts) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    ASSERT_EQ(TaskScheduler::Current(), nullptr);
    EXPECT_DEATH(
        {
            TaskCompletionSource<int> source;
            Forward(source.Task()).Forget();
        },
        "no task scheduler installed");
}

TEST(TaskDeathTest, AwaitingAnEmptyHandleAborts) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // There is no scheduler here either, yet the message names the handle: that check comes before
    // the one for suspending.
    EXPECT_DEATH({ Forward(Task<int>()).Forget(); }, "empty task handle");
}

}  // namespace
}  // namespace platform::testing_async
