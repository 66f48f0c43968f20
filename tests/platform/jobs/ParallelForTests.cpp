/*
 * Runs ParallelFor in its fixed-batch and sized forms and compares the outcome with a plain loop
 * or with counts kept per index. The batches run on the caller and on helper threads, so what they
 * share is atomic, locked or split into slots of their own, and it is read after the call has
 * returned. Further tests cover seats, exceptions, random streams and the CPU time of waiting
 * threads. The last ones cover the worker settings and a call made from inside a worker function.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <cstddef>
#include <ctime>
#include <mutex>
#include <stdexcept>
#include <thread>
#include <utility>
#include <vector>

#if defined(__linux__)
#include <sys/resource.h>
#endif

#include "platform/async/RunOnWorker.h"
#include "platform/async/Task.h"
#include "platform/async/TaskCompletionSource.h"
#include "platform/core/Random.h"
#include "platform/jobs/Jobs.h"
#include "support/AllocationCounter.h"
#include "support/FrameStepper.h"

namespace platform {
namespace {

// Depends on the index alone, so a parallel run must match a plain loop exactly, whatever thread
// computes an item. Work(9) is 3 * 0.5 + 2 = 3.5.
float Work(std::size_t i) {
    return std::sqrt(static_cast<float>(i)) * 0.5f + static_cast<float>(i % 7);
}

struct Range {
    std::size_t count;
    std::size_t batch;
};
// Covers an empty range, counts just below, at and above one batch, a batch size of 0, and 777 by
// 100, which ends in a short batch of 77.
const Range ranges[] = {{0, 64},     {1, 64},    {63, 64},  {64, 64},  {65, 64},
                        {10000, 64}, {10000, 1}, {1000, 0}, {777, 100}};

TEST(ParallelForTest, GivesTheSameResultsAsAPlainLoop) {
    for (const Range& r : ranges) {
        SCOPED_TRACE(testing::Message() << r.count << " by " << r.batch);
        // Work never gives a negative value, so an index that was skipped keeps its -1 and shows
        // up in the comparison.
        std::vector<float> expected(r.count), actual(r.count, -1.0f);
        for (std::size_t i = 0; i < r.count; ++i) {
            expected[i] = Work(i);
        }

        ParallelFor(r.count, r.batch, [&](std::size_t begin, std::size_t end) {
            for (std::size_t i = begin; i < end; ++i) {
                actual[i] = Work(i);
            }
        });

        EXPECT_EQ(actual, expected);
    }
}

TEST(ParallelForTest, CoversEveryIndexOnceInAlignedBatches) {
    for (const Range& r : ranges) {
        SCOPED_TRACE(testing::Message() << r.count << " by " << r.batch);
        // A batch size of 0 is expected to act as 1, so 1000 by 0 makes 1000 calls.
        const std::size_t batch = std::max<std::size_t>(r.batch, 1);
        std::vector<std::atomic<int>> hits(r.count);
        std::mutex mutex;
        std::vector<std::pair<std::size_t, std::size_t>> calls;

        ParallelFor(r.count, r.batch, [&](std::size_t begin, std::size_t end) {
            for (std::size_t i = begin; i < end; ++i) {
                ++hits[i];
            }
            // Batches may end on several threads at once, and a vector cannot take appends from
            // two of them together. The counters above are atomic and need no lock.
            std::lock_guard lock(mutex);
            calls.emplace_back(begin, end);
        });

        EXPECT_TRUE(std::all_of(hits.begin(), hits.end(), [](const std::atomic<int>& h) { return h == 1; }));
        // Rounds up: 777 by 100 gives 876 / 100 = 8 calls, and an empty range gives none.
        EXPECT_EQ(calls.size(), (r.count + batch - 1) / batch);
        for (auto [begin, end] : calls) {
            EXPECT_EQ(begin % batch, 0u);
            // The last batch is cut at the count, as in 700 to 777.
            EXPECT_EQ(end, std::min(r.count, begin + batch));
        }
    }
}

TEST(ParallelForTest, CallsAllocateNothingOnceTheHelpersHaveStarted) {
    if (!testing_support::AllocationCounter::Supported()) {
        GTEST_SKIP() << "needs the sanitizers' allocation hooks";
    }
    std::vector<float> out(10000);
    auto fill = [&out](std::size_t begin, std::size_t end) {
        for (std::size_t i = begin; i < end; ++i) {
            out[i] = Work(i);
        }
    };
    // The first call with work for helpers starts their threads.
    ParallelFor(out.size(), fill);
    // The buffer and the helper threads exist by now, so what is counted comes from the calls
    // themselves.
    testing_support::AllocationCounter counter;
    counter.Start();
    for (int call = 0; call < 200; ++call) {
        ParallelFor(out.size(), fill);
    }
    EXPECT_EQ(counter.Stop(), 0u);
    EXPECT_EQ(out[9999], Work(9999));
}

// Callers on several threads at once, some batches calling in again: every call still runs each of
// its own batches once and returns only after they all ran.
TEST(ParallelForTest, ConcurrentAndNestedCallsEachRunTheirOwnBatchesOnce) {
    constexpr int Callers = 4;
    constexpr int Calls = 150;
    std::atomic<int> faults{0};
    std::vector<std::thread> callers;
    for (int caller = 0; caller < Callers; ++caller) {
        callers.emplace_back([caller, &faults] {
            for (int call = 0; call < Calls; ++call) {
                // Gives sizes from 1 to 700 that differ between callers and calls. Caller 1 in
                // call 1 gets 1 + 138 = 139 items, in 18 batches.
                const std::size_t count = 1 + static_cast<std::size_t>((call * 37 + caller * 101) % 700);
                // The counters belong to this one call. A batch that ran for another call, twice,
                // or after the return leaves some counter different from 1 when it is checked.
                std::vector<std::atomic<int>> hits(count);
                ParallelFor(count, 8, [&](std::size_t begin, std::size_t end) {
                    for (std::size_t i = begin; i < end; ++i) {
                        ++hits[i];
                    }
                    // With batches of 8 this holds for one in eight (0, 64, 128 and so on), so
                    // nested calls mix with plain batches.
                    if (begin % 64 == 0) {
                        std::vector<std::atomic<int>> inner(50);
                        ParallelFor(inner.size(), 4, [&inner](std::size_t b, std::size_t e) {
                            for (std::size_t i = b; i < e; ++i) {
                                ++inner[i];
                            }
                        });
                        faults += static_cast<int>(std::count_if(
                            inner.begin(), inner.end(), [](const std::atomic<int>& h) { return h != 1; }));
                    }
                });
                faults += static_cast<int>(std::count_if(hits.begin(), hits.end(),
                                                         [](const std::atomic<int>& h) { return h != 1; }));
            }
        });
    }
    for (std::thread& thread : callers) {
        thread.join();
    }
    EXPECT_EQ(faults.load(), 0);
}

// Batches of one call that run at once hold different seats, below BatchSeats(); a nested call
// gives the outer batch its seat back.
TEST(ParallelForTest, BatchesRunningAtOnceHoldSeatsOfTheirOwn) {
    EXPECT_EQ(CurrentBatchSeat(), 0u);
    std::atomic<int> faults{0};
    // Runs one call and keeps a flag for each seat, set while a batch sits there. The flags belong
    // to that call, so a nested call or another caller may use the same seat number without a
    // fault.
    const auto seatedCall = [&faults](std::size_t count, std::size_t batch, auto&& inside) {
        std::vector<std::atomic<int>> held(BatchSeats());
        ParallelFor(count, batch, [&](std::size_t begin, std::size_t) {
            const std::size_t seat = CurrentBatchSeat();
            // The range check comes first so that a bad seat never indexes the flags. exchange
            // returns the old flag: 1 means another batch of this call is in the seat, and that
            // batch is the one to clear it.
            if (seat >= held.size() || held[seat].exchange(1) != 0) {
                ++faults;
                return;
            }
            inside(begin);
            // A nested call may have seated this thread elsewhere for a while, but the outer batch
            // must find its own seat again.
            faults += static_cast<int>(CurrentBatchSeat() != seat);
            // Long enough for other threads to be inside batches of their own meanwhile.
            volatile float sink = 0.0f;
            // The volatile sink keeps the compiler from dropping the loop.
            for (int i = 0; i < 2000; ++i) {
                sink = sink + Work(static_cast<std::size_t>(i));
            }
            // Has to be the batch's last step: cleared earlier, the flag would miss an overlap,
            // and left set, it would count the seat's next batch as a fault.
            held[seat] = 0;
        });
    };
    std::vector<std::thread> callers;
    for (int caller = 0; caller < 3; ++caller) {
        callers.emplace_back([&] {
            for (int call = 0; call < 40; ++call) {
                seatedCall(256, 2, [&](std::size_t begin) {
                    // Outer batches start at even indices, so 8 of the 128 make a nested call.
                    if (begin % 32 == 0) {
                        seatedCall(24, 1, [](std::size_t) {});
                    }
                });
            }
        });
    }
    for (std::thread& thread : callers) {
        thread.join();
    }
    EXPECT_EQ(faults.load(), 0);
    // A thread outside a batch reads seat 0, both before and after its calls.
    EXPECT_EQ(CurrentBatchSeat(), 0u);
}

TEST(ParallelForTest, TheDefaultBatchIsSixtyFour) {
    std::atomic<std::size_t> largest{0};

    ParallelFor(1000, [&](std::size_t begin, std::size_t end) {
        std::size_t size = end - begin;
        std::size_t seen = largest.load();
        // Raises the shared maximum without a lock. A failed exchange reloads seen, so the loop
        // ends once this size is stored or another batch has stored one at least as large.
        while (size > seen && !largest.compare_exchange_weak(seen, size)) {
        }
    });

    // With batches of 64, 1000 items make fifteen full batches and one of 40, so the largest is a
    // full one.
    EXPECT_EQ(largest.load(), DefaultBatchSize);
}

TEST(ParallelForTest, AnExceptionFromABatchReachesTheCaller) {
    EXPECT_THROW(ParallelFor(10000, 64,
                             [](std::size_t begin, std::size_t) {
                                 // 640 is 10 * 64, so exactly one batch starts there. It may run
                                 // on a helper, and its exception must still come out of the call
                                 // on the caller's thread.
                                 if (begin == 640) {
                                     throw std::runtime_error("bad batch");
                                 }
                             }),
                 std::runtime_error);
}

// What each batch of a call draws first, from the caller's generator as it stands.
std::vector<std::uint64_t> ExpectedBatchDraws(Random caller, std::size_t batches) {
    // The generator came by value, so this draw does not advance the caller's own. ParallelFor is
    // expected to take the same draw as its seed for the call.
    const std::uint64_t callSeed = caller.NextU64();
    std::vector<std::uint64_t> draws;
    for (std::size_t batch = 0; batch < batches; ++batch) {
        draws.push_back(Random(Random::DeriveSeed(callSeed, batch)).NextU64());
    }
    return draws;
}

TEST(ParallelForTest, EachBatchDrawsFromTheCallersDrawAndItsOwnNumber) {
    Random::SetGlobalSeed(31);
    constexpr std::size_t Batches = 200;
    for (int call = 0; call < 3; ++call) {
        SCOPED_TRACE(call);
        // Has to come before the call, which moves the caller's generator on by one draw. That is
        // also why each round expects other numbers.
        const std::vector<std::uint64_t> expected = ExpectedBatchDraws(Random::ForThisThread(), Batches);
        std::vector<std::uint64_t> drawn(Batches);

        ParallelFor(Batches * 64, 64, [&](std::size_t begin, std::size_t) {
            // Each batch writes the slot of its own number, so no lock is needed. The thread's
            // generator stands for the batch here, whichever thread runs it.
            drawn[begin / 64] = Random::ForThisThread().NextU64();
        });

        EXPECT_EQ(drawn, expected);
    }
}

TEST(ParallelForTest, TheCallerKeepsItsOwnGeneratorAndStreamAfterwards) {
    Random::SetGlobalSeed(32);
    Random& own = Random::ForThisThread();
    Random copy = own;
    // Skips the one draw the call takes for its seed. The draw after it is what the caller must
    // get next, however many the batches make.
    copy.NextU64();
    const std::uint64_t next = copy.NextU64();

    ParallelFor(1000, [](std::size_t, std::size_t) { Random::ForThisThread().NextU64(); });

    // During a batch ForThisThread gives the batch's generator, so the caller's own must be back
    // in place once the call returns.
    EXPECT_EQ(&Random::ForThisThread(), &own);
    EXPECT_EQ(own.NextU64(), next);
}

struct SizedRange {
    std::size_t count;
    WorkSize size;
};
// Unknown cost, cheap items (some inline), costly items, and grains of 0, 1 and more than the range.
const SizedRange sizedRanges[] = {{0, {64, 0.0}},      {1, {64, 0.0}},     {65, {64, 0.0}},
                                  {10000, {64, 0.0}},  {10000, {0, 0.0}},  {777, {100, 0.0}},
                                  {100, {64, 1.0}},    {10000, {64, 1.0}}, {10000, {16, 40.0}},
                                  {20000, {64, 40.0}}, {5000, {1, 500.0}}, {30, {1000, 1e6}}};

// Returns the ranges the call was split into and counts each index in hits, which must have
// r.count elements.
std::vector<std::pair<std::size_t, std::size_t>> SizedCalls(const SizedRange& r,
                                                            std::vector<std::atomic<int>>& hits) {
    std::mutex mutex;
    std::vector<std::pair<std::size_t, std::size_t>> calls;
    ParallelFor(r.count, r.size, [&](std::size_t begin, std::size_t end) {
        for (std::size_t i = begin; i < end; ++i) {
            ++hits[i];
        }
        std::lock_guard lock(mutex);
        calls.emplace_back(begin, end);
    });
    // Batches finish in no fixed order; sorting makes the splits of two runs comparable.
    std::sort(calls.begin(), calls.end());
    return calls;
}

TEST(ParallelForTest, SizedBatchesCoverEveryIndexOnceInWholeGrainsAndSplitTheSameEveryTime) {
    for (const SizedRange& r : sizedRanges) {
        SCOPED_TRACE(testing::Message()
                     << r.count << " by " << r.size.grain << " at " << r.size.itemNanoseconds);
        // A grain of 0 is expected to act as 1.
        const std::size_t grain = std::max<std::size_t>(r.size.grain, 1);
        std::vector<std::atomic<int>> hits(r.count);

        const auto calls = SizedCalls(r, hits);

        EXPECT_TRUE(std::all_of(hits.begin(), hits.end(), [](const std::atomic<int>& h) { return h == 1; }));
        for (auto [begin, end] : calls) {
            EXPECT_EQ(begin % grain, 0u);
            EXPECT_LT(begin, end);
            // Just the end of the range may cut a grain: 777 items in grains of 100 may end at
            // 777, and other batches end on a multiple of 100.
            EXPECT_TRUE(end == r.count || end % grain == 0) << end;
        }
        // The first counters already stand at 1, so the second run needs its own. Its split must
        // be the same whatever the threads were doing.
        std::vector<std::atomic<int>> again(r.count);
        EXPECT_EQ(SizedCalls(r, again), calls);
    }
}

// Waking a helper costs more than a few microseconds of work; a costly range is split for the
// threads there are.
TEST(ParallelForTest, ASizedCallRunsInlineBelowItsWorthAndSplitsAboveIt) {
    const std::thread::id caller = std::this_thread::get_id();
    std::atomic<int> calls{0};
    std::atomic<int> elsewhere{0};
    // 200 items at 20 ns are 4 microseconds of work, so one call on the caller's own thread must
    // cover the whole range.
    ParallelFor(200, WorkSize{8, 20.0}, [&](std::size_t begin, std::size_t end) {
        ++calls;
        elsewhere += static_cast<int>(std::this_thread::get_id() != caller || begin != 0 || end != 200);
    });
    EXPECT_EQ(calls.load(), 1);
    EXPECT_EQ(elsewhere.load(), 0);

    std::atomic<std::size_t> largest{0};
    calls = 0;
    // 100000 items at 50 ns are 5 ms, enough to split.
    ParallelFor(100000, WorkSize{64, 50.0}, [&](std::size_t begin, std::size_t end) {
        ++calls;
        std::size_t seen = largest.load();
        while (end - begin > seen && !largest.compare_exchange_weak(seen, end - begin)) {
        }
    });
    // At least one batch for each seat, and none larger than an even share plus one grain. With 8
    // seats that is 12500 + 64 items.
    EXPECT_GT(calls.load(), static_cast<int>(BatchSeats()) - 1);
    EXPECT_LE(largest.load(), 100000 / BatchSeats() + 64);
}

TEST(ParallelForTest, EachSizedBatchDrawsFromTheCallersDrawAndItsFirstGrain) {
    Random::SetGlobalSeed(33);
    constexpr std::size_t Count = 40000;
    constexpr std::size_t Grain = 16;
    // Draws from a copy, so the caller's generator still stands where the call will take its seed.
    const std::uint64_t callSeed = Random(Random::ForThisThread()).NextU64();
    std::mutex mutex;
    std::vector<std::pair<std::size_t, std::uint64_t>> drawn;

    ParallelFor(Count, WorkSize{Grain, 30.0}, [&](std::size_t begin, std::size_t) {
        const std::uint64_t draw = Random::ForThisThread().NextU64();
        std::lock_guard lock(mutex);
        drawn.emplace_back(begin, draw);
    });

    // Without a batch the loop below would check nothing and pass.
    ASSERT_FALSE(drawn.empty());
    for (auto [begin, draw] : drawn) {
        // The stream number is that of the batch's first grain, not of the batch: one that starts
        // at item 320 uses stream 320 / 16 = 20.
        EXPECT_EQ(draw, Random(Random::DeriveSeed(callSeed, begin / Grain)).NextU64()) << begin;
    }
}

TEST(ParallelForTest, AnExceptionFromASizedBatchReachesTheCaller) {
    EXPECT_THROW(ParallelFor(100000, WorkSize{64, 50.0},
                             [](std::size_t begin, std::size_t end) {
                                 // Where a sized batch starts depends on the split, so the test
                                 // picks the batch that holds item 50000. There is exactly one.
                                 if (begin <= 50000 && 50000 < end) {
                                     throw std::runtime_error("bad batch");
                                 }
                             }),
                 std::runtime_error);
}

#if defined(__linux__)
// Counts the time the calling thread ran on a core; time it spent blocked adds next to nothing.
double ThreadCpuSeconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

// Once its own batches are done the caller blocks, rather than spins, until a helper's long batch ends.
TEST(ParallelForTest, TheCallerSleepsWhileAHelperFinishesALongBatch) {
    // With a single seat no helper could take the second batch.
    if (BatchSeats() < 2) {
        GTEST_SKIP() << "needs a helper thread";
    }
    std::atomic<bool> helperStarted{false};
    const double before = ThreadCpuSeconds();
    const auto start = std::chrono::steady_clock::now();

    ParallelFor(2, 1, [&](std::size_t, std::size_t) {
        // Seat 0 is taken to be the caller's, so another seat means that a helper has picked up
        // this batch.
        if (CurrentBatchSeat() != 0) {
            helperStarted = true;
            std::this_thread::sleep_for(std::chrono::milliseconds(300));
            return;
        }
        // Leaves the other batch to a helper.
        while (!helperStarted && std::chrono::steady_clock::now() - start < std::chrono::seconds(5)) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    });

    ASSERT_TRUE(helperStarted.load());
    EXPECT_GE(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(300));
    // Spinning through the helper's 300 ms would cost about 0.3 s of CPU time, well over this
    // limit.
    EXPECT_LT(ThreadCpuSeconds() - before, 0.1);
}

// Adds user and system time over the threads of the whole process, so helpers that spin are seen
// from this thread.
double ProcessCpuSeconds() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    const auto seconds = [](const timeval& t) {
        return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_usec) * 1e-6;
    };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

// Between calls the helpers sleep: a pool with nothing to do takes no core.
TEST(ParallelForTest, IdleHelpersTakeNoCpu) {
    std::vector<float> out(100000);
    // 5 ms of work a call brings the helpers into play, so that the idle time measured next
    // follows real use.
    for (int call = 0; call < 20; ++call) {
        ParallelFor(out.size(), WorkSize{64, 50.0}, [&out](std::size_t begin, std::size_t end) {
            for (std::size_t i = begin; i < end; ++i) {
                out[i] = Work(i);
            }
        });
    }
    const double before = ProcessCpuSeconds();

    std::this_thread::sleep_for(std::chrono::milliseconds(300));

    // This thread slept too, so the time comes from others: one helper spinning throughout would
    // add about 0.3 s.
    EXPECT_LT(ProcessCpuSeconds() - before, 0.05);
}
#endif

TEST(WorkerSettingsTest, LongTasksLeaveTwoThreadsAndAtLeastOne) {
    const WorkerSettings settings = CurrentWorkerSettings();

    EXPECT_GE(settings.threads, 2);
    // With 8 threads this is 6; with 2 or 3 it stays at 1, so a long task can still run.
    EXPECT_EQ(settings.longTaskConcurrency, std::max(1, settings.threads - 2));
    EXPECT_TRUE(ConfigureWorkers({settings.threads, 0}));
    // Asking for the current thread count is accepted, a different count is refused, and the
    // refusal leaves the settings as they were.
    EXPECT_FALSE(ConfigureWorkers({settings.threads + 1, 0}));
    EXPECT_EQ(CurrentWorkerSettings().threads, settings.threads);
}

// Fills the values in parallel from inside a worker function, then adds them in index order on one
// thread, so the rounding does not depend on the batches. The inner function holds its own copy of
// count.
Task<double> SumOnWorker(std::size_t count) {
    co_return co_await RunOnWorker([count] {
        std::vector<double> values(count);
        ParallelFor(count, [&](std::size_t begin, std::size_t end) {
            for (std::size_t i = begin; i < end; ++i) {
                values[i] = static_cast<double>(i);
            }
        });
        double sum = 0.0;
        for (double v : values) {
            sum += v;
        }
        return sum;
    });
}

TEST(ParallelForTest, WorksInsideAWorkerFunction) {
    testing_support::FrameStepper stepper;
    Task<double> sum = SumOnWorker(5000);

    // Steps frames until the task leaves Pending. The limit turns a task that never finishes into
    // a failed assertion instead of a hang.
    for (int frames = 0; frames < 100000 && sum.Status() == TaskStatus::Pending; ++frames) {
        stepper.Step();
    }

    ASSERT_TRUE(sum.IsCompleted());
    sum.Forget();
}

}  // namespace
}  // namespace platform
