#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstddef>
#include <mutex>
#include <stdexcept>
#include <thread>
#include <utility>
#include <vector>

#include "platform/async/RunOnWorker.h"
#include "platform/async/Task.h"
#include "platform/async/TaskCompletionSource.h"
#include "platform/core/Random.h"
#include "platform/jobs/Jobs.h"
#include "support/AllocationCounter.h"
#include "support/FrameStepper.h"

namespace platform {
namespace {

float Work(std::size_t i) {
    return std::sqrt(static_cast<float>(i)) * 0.5f + static_cast<float>(i % 7);
}

struct Range {
    std::size_t count;
    std::size_t batch;
};
const Range ranges[] = {{0, 64},     {1, 64},    {63, 64},  {64, 64},  {65, 64},
                        {10000, 64}, {10000, 1}, {1000, 0}, {777, 100}};

TEST(ParallelForTest, GivesTheSameResultsAsAPlainLoop) {
    for (const Range& r : ranges) {
        SCOPED_TRACE(testing::Message() << r.count << " by " << r.batch);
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
        const std::size_t batch = std::max<std::size_t>(r.batch, 1);
        std::vector<std::atomic<int>> hits(r.count);
        std::mutex mutex;
        std::vector<std::pair<std::size_t, std::size_t>> calls;

        ParallelFor(r.count, r.batch, [&](std::size_t begin, std::size_t end) {
            for (std::size_t i = begin; i < end; ++i) {
                ++hits[i];
            }
            std::lock_guard lock(mutex);
            calls.emplace_back(begin, end);
        });

        EXPECT_TRUE(std::all_of(hits.begin(), hits.end(), [](const std::atomic<int>& h) { return h == 1; }));
        EXPECT_EQ(calls.size(), (r.count + batch - 1) / batch);
        for (auto [begin, end] : calls) {
            EXPECT_EQ(begin % batch, 0u);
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
                const std::size_t count = 1 + static_cast<std::size_t>((call * 37 + caller * 101) % 700);
                std::vector<std::atomic<int>> hits(count);
                ParallelFor(count, 8, [&](std::size_t begin, std::size_t end) {
                    for (std::size_t i = begin; i < end; ++i) {
                        ++hits[i];
                    }
                    if (begin % 64 == 0) {
                        std::vector<std::atomic<int>> inner(50);
                        ParallelFor(inner.size(), 4, [&inner](std::size_t b, std::size_t e) {
                            for (std::size_t i = b; i < e; ++i) {
                                ++inner[i];
                            }
                        });
                        faults += static_cast<int>(
                            std::count_if(inner.begin(), inner.end(), [](const std::atomic<int>& h) { return h != 1; }));
                    }
                });
                faults += static_cast<int>(
                    std::count_if(hits.begin(), hits.end(), [](const std::atomic<int>& h) { return h != 1; }));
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
    const auto seatedCall = [&faults](std::size_t count, std::size_t batch, auto&& inside) {
        std::vector<std::atomic<int>> held(BatchSeats());
        ParallelFor(count, batch, [&](std::size_t begin, std::size_t) {
            const std::size_t seat = CurrentBatchSeat();
            if (seat >= held.size() || held[seat].exchange(1) != 0) {
                ++faults;
                return;
            }
            inside(begin);
            faults += static_cast<int>(CurrentBatchSeat() != seat);
            // Long enough for other threads to be inside batches of their own meanwhile.
            volatile float sink = 0.0f;
            for (int i = 0; i < 2000; ++i) {
                sink = sink + Work(static_cast<std::size_t>(i));
            }
            held[seat] = 0;
        });
    };
    std::vector<std::thread> callers;
    for (int caller = 0; caller < 3; ++caller) {
        callers.emplace_back([&] {
            for (int call = 0; call < 40; ++call) {
                seatedCall(256, 2, [&](std::size_t begin) {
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
    EXPECT_EQ(CurrentBatchSeat(), 0u);
}

TEST(ParallelForTest, TheDefaultBatchIsSixtyFour) {
    std::atomic<std::size_t> largest{0};

    ParallelFor(1000, [&](std::size_t begin, std::size_t end) {
        std::size_t size = end - begin;
        std::size_t seen = largest.load();
        while (size > seen && !largest.compare_exchange_weak(seen, size)) {
        }
    });

    EXPECT_EQ(largest.load(), DefaultBatchSize);
}

TEST(ParallelForTest, AnExceptionFromABatchReachesTheCaller) {
    EXPECT_THROW(ParallelFor(10000, 64,
                             [](std::size_t begin, std::size_t) {
                                 if (begin == 640) {
                                     throw std::runtime_error("bad batch");
                                 }
                             }),
                 std::runtime_error);
}

// What each batch of a call draws first, from the caller's generator as it stands.
std::vector<std::uint64_t> ExpectedBatchDraws(Random caller, std::size_t batches) {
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
        const std::vector<std::uint64_t> expected = ExpectedBatchDraws(Random::ForThisThread(), Batches);
        std::vector<std::uint64_t> drawn(Batches);

        ParallelFor(Batches * 64, 64, [&](std::size_t begin, std::size_t) {
            drawn[begin / 64] = Random::ForThisThread().NextU64();
        });

        EXPECT_EQ(drawn, expected);
    }
}

TEST(ParallelForTest, TheCallerKeepsItsOwnGeneratorAndStreamAfterwards) {
    Random::SetGlobalSeed(32);
    Random& own = Random::ForThisThread();
    Random copy = own;
    copy.NextU64();
    const std::uint64_t next = copy.NextU64();

    ParallelFor(1000, [](std::size_t, std::size_t) { Random::ForThisThread().NextU64(); });

    EXPECT_EQ(&Random::ForThisThread(), &own);
    EXPECT_EQ(own.NextU64(), next);
}

TEST(WorkerSettingsTest, LongTasksLeaveTwoThreadsAndAtLeastOne) {
    const WorkerSettings settings = CurrentWorkerSettings();

    EXPECT_GE(settings.threads, 2);
    EXPECT_EQ(settings.longTaskConcurrency, std::max(1, settings.threads - 2));
    EXPECT_TRUE(ConfigureWorkers({settings.threads, 0}));
    EXPECT_FALSE(ConfigureWorkers({settings.threads + 1, 0}));
    EXPECT_EQ(CurrentWorkerSettings().threads, settings.threads);
}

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

    for (int frames = 0; frames < 100000 && sum.Status() == TaskStatus::Pending; ++frames) {
        stepper.Step();
    }

    ASSERT_TRUE(sum.IsCompleted());
    sum.Forget();
}

}  // namespace
}  // namespace platform
