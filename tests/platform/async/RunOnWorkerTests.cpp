#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <memory>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "AsyncTest.h"

namespace platform::testing_async {
namespace {

struct ThreadsSeen {
    std::thread::id worker;
    std::thread::id continuation;
    int value = 0;
};

Task<> AwaitOnWorker(ThreadsSeen& seen) {
    seen.value = co_await RunOnWorker([&seen] {
        seen.worker = std::this_thread::get_id();
        return 42;
    });
    seen.continuation = std::this_thread::get_id();
}

Task<std::string> Outcome(Task<int> task) {
    try {
        co_return std::to_string(co_await task);
    } catch (const OperationCanceledError&) {
        co_return "canceled";
    } catch (const std::exception& error) {
        co_return std::string("error ") + error.what();
    }
}

// Holds a worker function until the test lets it go; spins on atomics only.
struct Gate {
    std::atomic<bool> entered{false};
    std::atomic<bool> open{false};
    std::atomic<bool> left{false};
    void PassThrough() {
        entered = true;
        while (!open) {
            std::this_thread::yield();
        }
        left = true;
    }
};

class RunOnWorkerTest : public AsyncTest {};

TEST_F(RunOnWorkerTest, TheResultIsPickedUpOnTheMainThread) {
    ThreadsSeen seen;

    Task<> task = AwaitOnWorker(seen);
    ASSERT_TRUE(StepUntil([&] { return task.IsCompleted(); }));

    EXPECT_EQ(seen.value, 42);
    EXPECT_NE(seen.worker, std::this_thread::get_id());
    EXPECT_EQ(seen.continuation, std::this_thread::get_id());
}

TEST_F(RunOnWorkerTest, TheTaskEndsInATickNeverInsideTheWorker) {
    Gate gate;
    Task<int> task = RunOnWorker([&gate] {
        gate.PassThrough();
        return 1;
    });
    gate.open = true;
    while (!gate.left) {
        std::this_thread::yield();
    }
    // Finished on the worker, but only a tick hands the result over.
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
    EXPECT_EQ(task.Status(), TaskStatus::Pending);

    ASSERT_TRUE(StepUntil([&] { return task.Status() != TaskStatus::Pending; }));
    EXPECT_EQ(ValueOf(task), 1);
}

TEST_F(RunOnWorkerTest, WorkerOutcomesReachTheTask) {
    struct Case {
        int kind;
        std::string seen;
    };
    const Case cases[] = {{0, "5"}, {1, "error worker broke"}, {2, "canceled"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.seen);
        Task<std::string> outcome = Outcome(RunOnWorker([kind = c.kind]() -> int {
            if (kind == 1) {
                throw std::runtime_error("worker broke");
            }
            if (kind == 2) {
                throw OperationCanceledError();
            }
            return 5;
        }));

        ASSERT_TRUE(StepUntil([&] { return outcome.IsCompleted(); }));
        EXPECT_EQ(ValueOf(outcome), c.seen);
    }
    EXPECT_EQ(CountLogged(LogLevel::Exception), 0);
}

TEST_F(RunOnWorkerTest, ATokenCanceledBeforeTheCallMeansTheFunctionNeverRuns) {
    CancellationTokenSource source;
    source.Cancel();
    std::atomic<bool> ran{false};

    Task<> task = RunOnWorker([&ran] { ran = true; }, source.Token());

    EXPECT_TRUE(task.IsCanceled());
    _stepper.Step();
    EXPECT_FALSE(ran);
}

TEST_F(RunOnWorkerTest, CancelingWhileItRunsEndsTheTaskAndDropsTheLateResult) {
    CancellationTokenSource source;
    Gate gate;
    Task<std::string> outcome = Outcome(RunOnWorker(
        [&gate] {
            gate.PassThrough();
            return 9;
        },
        source.Token()));
    while (!gate.entered) {
        std::this_thread::yield();
    }

    source.Cancel();
    _stepper.Step();
    EXPECT_EQ(ValueOf(outcome), "canceled");
    gate.open = true;
    while (!gate.left) {
        std::this_thread::yield();
    }
    ASSERT_TRUE(StepUntil([&] { return _stepper.Scheduler().WorkerJobCount() == 0; }));

    EXPECT_EQ(ValueOf(outcome), "canceled");
    EXPECT_TRUE(_logged.empty());
}

TEST_F(RunOnWorkerTest, ManyJobsAllComplete) {
    std::vector<Task<int>> jobs;
    for (int i = 0; i < 64; ++i) {
        jobs.push_back(RunOnWorker([i] { return i * i; }));
    }
    Task<std::vector<int>> all = WhenAll(jobs);

    ASSERT_TRUE(StepUntil([&] { return all.IsCompleted(); }));

    std::vector<int> values = ValueOf(all);
    ASSERT_EQ(values.size(), 64u);
    for (int i = 0; i < 64; ++i) {
        EXPECT_EQ(values[i], i * i);
    }
}

TEST_F(RunOnWorkerTest, ASchedulerGoingAwayWaitsForRunningFunctionsAndCancelsTheirTasks) {
    Gate gate;
    Task<int> task;
    std::thread opener;
    {
        testing_support::FrameStepper inner;
        task = RunOnWorker([&gate] {
            gate.PassThrough();
            return 1;
        });
        while (!gate.entered) {
            std::this_thread::yield();
        }
        opener = std::thread([&gate] {
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
            gate.open = true;
        });
    }
    opener.join();

    EXPECT_TRUE(gate.left);
    EXPECT_TRUE(task.IsCanceled());
    EXPECT_TRUE(_logged.empty()) << "teardown is not a dropped source";
}

}  // namespace
}  // namespace platform::testing_async
