/*
 * Checks that a function given to RunOnWorker executes on another thread while its value, error or
 * cancellation reaches the task on the main thread. The tests start a job, drive frames through
 * StepUntil or _stepper.Step, and then read the task. Where timing matters, a Gate shared by both
 * threads holds the worker function at a known point, so objects captured by reference must
 * outlive the job and not just the task. The later tests cover random generators per thread,
 * memory budgets and the cap on long tasks running at once.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <memory>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "AsyncTest.h"
#include "platform/core/Random.h"
#include "platform/jobs/Jobs.h"

namespace platform::testing_async {
namespace {

// Plain fields are enough for two threads here: the worker writes before its function returns, and
// the test reads only after the task has completed.
struct ThreadsSeen {
    std::thread::id worker;
    std::thread::id continuation;
    int value = 0;
};

// Everything after the co_await is the continuation, so the thread id taken there shows where the
// coroutine was resumed. The caller must keep seen alive until the task ends.
Task<> AwaitOnWorker(ThreadsSeen& seen) {
    seen.value = co_await RunOnWorker([&seen] {
        seen.worker = std::this_thread::get_id();
        return 42;
    });
    seen.continuation = std::this_thread::get_id();
}

// Turns each way a task can end into text: 5 becomes "5", and a runtime_error("worker broke")
// becomes "error worker broke". The cancellation handler stands first so that the general handler
// can't take a cancellation. Awaiting the task here also marks a failure as observed.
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
    // Sets entered before spinning and left after it, so a test can tell "running" from "past the
    // gate". It blocks its thread until open is set; a test that forgets to open the gate hangs.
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
    // The worker may not have reached the gate yet. That does no harm, because open stays true and
    // the loop then ends at its first check.
    gate.open = true;
    // Waits without stepping, so the scheduler gets no tick in which it could finish the task
    // early.
    while (!gate.left) {
        std::this_thread::yield();
    }
    // Finished on the worker, but only a tick hands the result over.
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
    EXPECT_EQ(task.Status(), TaskStatus::Pending);

    ASSERT_TRUE(StepUntil([&] { return task.Status() != TaskStatus::Pending; }));
    EXPECT_EQ(ValueOf(task), 1);
}

TEST_F(RunOnWorkerTest, InLockstepEveryOutcomeArrivesInTheFirstTickWhateverTheWorkerTakes) {
    // In lockstep the single Step below must wait for all three functions, even the one that
    // sleeps 60 ms. Without it, the number of ticks would depend on how fast the workers are.
    _stepper.Scheduler().SetLockstep(true);
    std::vector<Task<int>> tasks;
    for (int millis : {0, 30, 60}) {
        tasks.push_back(RunOnWorker([millis] {
            std::this_thread::sleep_for(std::chrono::milliseconds(millis));
            return millis;
        }));
    }

    _stepper.Step();

    for (const Task<int>& task : tasks) {
        EXPECT_TRUE(task.IsCompleted());
    }
    EXPECT_EQ(ValueOf(tasks.back()), 60);
    EXPECT_EQ(_stepper.Scheduler().WorkerJobCount(), 0u);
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
    // Outcome awaited each task and caught what it threw, so neither the error nor the
    // cancellation counts as unobserved.
    EXPECT_EQ(CountLogged(LogLevel::Exception), 0);
}

TEST_F(RunOnWorkerTest, ATokenCanceledBeforeTheCallMeansTheFunctionNeverRuns) {
    CancellationTokenSource source;
    source.Cancel();
    std::atomic<bool> ran{false};

    Task<> task = RunOnWorker([&ran] { ran = true; }, source.Token());

    // Checked before any Step: the task is already canceled when RunOnWorker returns.
    EXPECT_TRUE(task.IsCanceled());
    // Gives a function that was queued by mistake a chance to run before ran is checked.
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
    // The cancel has to hit a function that is already running. Without this wait it could arrive
    // before the start, which is a different case.
    while (!gate.entered) {
        std::this_thread::yield();
    }

    source.Cancel();
    // The worker still sits in the gate, so the awaiter is released by the cancellation and not by
    // the function's return.
    _stepper.Step();
    EXPECT_EQ(ValueOf(outcome), "canceled");
    gate.open = true;
    while (!gate.left) {
        std::this_thread::yield();
    }
    // The job stays counted after its task has ended, until the function is done and a step has
    // noticed. Waiting for zero also gives the late 9 its chance to arrive, which would show up as
    // "9" in place of "canceled".
    ASSERT_TRUE(StepUntil([&] { return _stepper.Scheduler().WorkerJobCount() == 0; }));

    EXPECT_EQ(ValueOf(outcome), "canceled");
    EXPECT_TRUE(_logged.empty());
}

TEST_F(RunOnWorkerTest, ManyJobsAllComplete) {
    std::vector<Task<int>> jobs;
    for (int i = 0; i < 64; ++i) {
        jobs.push_back(RunOnWorker([i] { return i * i; }));
    }
    // The values come back in job order, whatever order the workers finish in: values[3] is 9 even
    // if job 3 ends last.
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
    // The task and the thread live outside the block so that the task can be read after its
    // scheduler is gone and the thread can be joined. Destroying a std::thread that is still
    // joinable would terminate the program.
    Task<int> task;
    std::thread opener;
    {
        testing_support::FrameStepper inner;
        task = RunOnWorker([&gate] {
            gate.PassThrough();
            return 1;
        });
        // Makes sure the function is running, not merely queued, when inner is destroyed.
        while (!gate.entered) {
            std::this_thread::yield();
        }
        // The main thread will be stuck in the destructor of inner, so another thread has to open
        // the gate. The short sleep makes it likely that the destructor is already waiting by
        // then.
        opener = std::thread([&gate] {
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
            gate.open = true;
        });
    }
    opener.join();

    // The join only proves that open was set. That left is true as well shows the destructor
    // waited for the function itself.
    EXPECT_TRUE(gate.left);
    EXPECT_TRUE(task.IsCanceled());
    EXPECT_TRUE(_logged.empty()) << "teardown is not a dropped source";
}

TEST_F(RunOnWorkerTest, AWorkerAndTheMainThreadDrawAtOnceEachFromItsOwnGenerator) {
    constexpr int Draws = 20000;
    Random::SetGlobalSeed(77);
    // A copy of the main thread's generator, used to replay its stream. Its first draw is the
    // number RunOnWorker is expected to take as the worker's seed, which leaves caller placed just
    // after that draw.
    Random caller = Random::ForThisThread();
    Random expectedWorker(caller.NextU64());
    std::atomic<bool> started{false};
    std::vector<std::uint64_t> expected(Draws);
    for (auto& value : expected) {
        value = expectedWorker.NextU64();
    }

    Task<std::vector<std::uint64_t>> worker = RunOnWorker([&started](WorkerContext& context) {
        started = true;
        std::vector<std::uint64_t> drawn(Draws);
        for (auto& value : drawn) {
            value = Random::ForThisThread().NextU64();
        }
        // Compares addresses: the context hands out the very generator that ForThisThread finds on
        // the worker, not an equal copy.
        EXPECT_EQ(&context.Generator(), &Random::ForThisThread());
        return drawn;
    });
    // Without this wait the main thread could finish its draws before the worker starts, and the
    // two would not draw at the same time.
    while (!started) {
        std::this_thread::yield();
    }
    std::uint64_t mainLast = 0;
    for (int i = 0; i < Draws; ++i) {
        mainLast = Random::ForThisThread().NextU64();
    }
    ASSERT_TRUE(StepUntil([&] { return worker.IsCompleted(); }));

    // Skips 19999 draws, so that the next one is number 20000 and lines up with mainLast. If the
    // worker had drawn from the main stream, the two would differ.
    for (int i = 0; i < Draws - 1; ++i) {
        caller.NextU64();
    }
    EXPECT_EQ(mainLast, caller.NextU64()) << "the main stream goes on after the one draw it handed over";
    EXPECT_EQ(ValueOf(worker), expected);
}

TEST_F(RunOnWorkerTest, AWorkersParallelBatchesDrawFromTheWorkersGenerator) {
    Random::SetGlobalSeed(78);
    auto batchSums = [] {
        std::vector<std::uint64_t> sums(16);
        // 1024 items in batches of 64 give 16 batches. Each writes only its own slot, for example
        // begin 128 goes to slot 2, so the shared vector needs no lock.
        ParallelFor(16 * 64, 64, [&sums](std::size_t begin, std::size_t) {
            sums[begin / 64] = Random::ForThisThread().NextU64();
        });
        return sums;
    };

    Task<std::vector<std::uint64_t>> first = RunOnWorker(batchSums);
    ASSERT_TRUE(StepUntil([&] { return first.IsCompleted(); }));
    // Seeding again rewinds the main generator, so the second job gets the same seed as the first.
    // Equal sums then mean that a batch's draws don't depend on which thread ran it.
    Random::SetGlobalSeed(78);
    Task<std::vector<std::uint64_t>> second = RunOnWorker(batchSums);
    ASSERT_TRUE(StepUntil([&] { return second.IsCompleted(); }));

    EXPECT_EQ(ValueOf(first), ValueOf(second));
}

TEST_F(RunOnWorkerTest, ABudgetIsChargedByTheTaskAndAnOverrunIsLogged) {
    struct Case {
        std::size_t budget;
        std::size_t charged;
        bool overrun;
    };
    // A budget of 0 sets no limit, so even 1048576 bytes are no overrun. Using exactly 4096 of
    // 4096 is still within budget; one byte more is over.
    const Case cases[] = {{0, 1 << 20, false}, {4096, 4096, false}, {4096, 4097, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.budget << " charged " << c.charged);
        _logged.clear();
        Task<bool> task = RunOnWorker(WorkerOptions{c.budget}, [&c](WorkerContext& context) {
            std::vector<char, BudgetAllocator<char>> scratch{BudgetAllocator<char>(context.Budget())};
            scratch.reserve(c.charged);
            // Evaluated before scratch is destroyed, so its memory is still charged at this point.
            return context.Budget().Overrun();
        });
        ASSERT_TRUE(StepUntil([&] { return task.IsCompleted(); }));

        EXPECT_EQ(ValueOf(task), c.overrun);
        // Must be an ASSERT, because _logged[0] is read next and would be out of range on an empty
        // log.
        ASSERT_EQ(_logged.size(), c.overrun ? 1u : 0u);
        if (c.overrun) {
            EXPECT_NE(_logged[0].text.find("used 4097 bytes at its peak, over its budget of 4096"),
                      std::string::npos)
                << _logged[0].text;
        }
    }
}

TEST_F(RunOnWorkerTest, LongTasksRunAtMostTheSetNumberAtOnce) {
    const int limit = CurrentWorkerSettings().longTaskConcurrency;
    std::atomic<int> running{0};
    std::atomic<int> most{0};
    std::vector<Task<>> tasks;
    // Three times the limit, so that jobs have to queue and the cap is put to the test.
    for (int i = 0; i < limit * 3; ++i) {
        tasks.push_back(RunOnWorker([&running, &most] {
            int now = ++running;
            int seen = most.load();
            // Raises most to now unless another job has stored a higher number. A failed exchange
            // reloads seen: with now 3 and seen 2, a rival's 4 makes seen 4 and ends the loop.
            while (now > seen && !most.compare_exchange_weak(seen, now)) {
            }
            // Keeps the job counted long enough for others to overlap with it.
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
            --running;
        }));
    }
    Task<> all = WhenAll(tasks);

    ASSERT_TRUE(StepUntil([&] { return all.IsCompleted(); }));

    EXPECT_LE(most.load(), limit);
    EXPECT_GE(most.load(), 1);
}

}  // namespace
}  // namespace platform::testing_async
