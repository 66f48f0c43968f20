/*
 * Checks that ListHelper shuffles in place without losing elements, bias or allocations, and that
 * RemoveAllFromSafety trims a list from a position onwards. The fixture reseeds the generator
 * before each test, so the single-threaded results repeat from run to run. The last two tests add
 * threads. One shows that a worker thread gets a generator separate from the main thread's, the
 * other that a task sent to a worker shuffles in an order the caller can predict from its own
 * generator.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <chrono>
#include <map>
#include <numeric>
#include <span>
#include <thread>
#include <vector>

#include "app/collections/ListHelper.h"
#include "platform/async/Async.h"
#include "support/AllocationCounter.h"
#include "support/FrameStepper.h"

namespace app {
namespace {

class ListHelperTest : public ::testing::Test {
protected:
    // A fixed seed keeps the checks that depend on chance stable, such as a shuffled list
    // differing from its original or counts staying within a tolerance.
    void SetUp() override { ListHelper::Seed(77); }
};

TEST_F(ListHelperTest, ShuffleKeepsTheElements) {
    std::vector<int> list(50);
    std::iota(list.begin(), list.end(), 0);
    std::vector<int> original = list;

    ListHelper::ShuffleWithoutAllocation(list);

    EXPECT_TRUE(std::is_permutation(list.begin(), list.end(), original.begin()));
    EXPECT_NE(list, original);
}

TEST_F(ListHelperTest, ShufflesArraysAndSpansInPlace) {
    std::array<int, 6> array{1, 2, 3, 4, 5, 6};
    int raw[4] = {1, 2, 3, 4};

    ListHelper::ShuffleWithoutAllocation(array);
    ListHelper::ShuffleWithoutAllocation(std::span<int>(raw));

    // The temporary array lives until the whole expression has been evaluated, so the iterator
    // taken from it stays valid during the comparison.
    EXPECT_TRUE(
        std::is_permutation(array.begin(), array.end(), std::array<int, 6>{1, 2, 3, 4, 5, 6}.begin()));
    EXPECT_TRUE(std::is_permutation(std::begin(raw), std::end(raw), std::array<int, 4>{1, 2, 3, 4}.begin()));
}

TEST_F(ListHelperTest, ShortListsDrawNothing) {
    std::vector<int> empty;
    std::vector<int> one{9};
    // This is a copy, so drawing from it later leaves the real generator alone. If either shuffle
    // below had drawn a number, the two NextU64 results would come from different positions in the
    // sequence.
    platform::Random before = ListHelper::Generator();

    ListHelper::ShuffleWithoutAllocation(empty);
    ListHelper::ShuffleWithoutAllocation(one);

    EXPECT_EQ(one, std::vector<int>{9});
    EXPECT_EQ(ListHelper::Generator().NextU64(), before.NextU64());
}

TEST_F(ListHelperTest, EveryOrderIsAboutEquallyLikely) {
    std::map<std::vector<int>, int> seen;
    constexpr int Rounds = 6000;
    for (int round = 0; round < Rounds; ++round) {
        std::vector<int> list{0, 1, 2};
        ListHelper::ShuffleWithoutAllocation(list);
        ++seen[list];
    }
    // Two elements leave a single decision, keep or swap, so a wrong draw range would show here as
    // a pair that is nearly always kept or nearly always swapped.
    std::vector<int> pair{0, 1};
    int kept = 0;
    for (int round = 0; round < Rounds; ++round) {
        pair = {0, 1};
        ListHelper::ShuffleWithoutAllocation(pair);
        kept += pair[0] == 0 ? 1 : 0;
    }

    // Three elements have 3! = 6 orders. The size is asserted first because an order that never
    // came up has no entry in the map and the loop would miss it. Each order should appear about
    // 6000 / 6 = 1000 times, give or take 200, and the pair should keep its order about 3000
    // times, give or take 300.
    ASSERT_EQ(seen.size(), 6u);
    for (const auto& [order, count] : seen) {
        EXPECT_NEAR(count, Rounds / 6, Rounds / 30);
    }
    EXPECT_NEAR(kept, Rounds / 2, Rounds / 20);
}

TEST_F(ListHelperTest, ShuffleAllocatesNothing) {
    if (!testing_support::AllocationCounter::Supported()) {
        GTEST_SKIP() << "needs the sanitizer allocation hooks";
    }
    // The list is built and filled before the counter starts, so its own buffer is not counted.
    std::vector<int> list(256);
    std::iota(list.begin(), list.end(), 0);
    ListHelper::ShuffleWithoutAllocation(list);  // the thread's generator exists from here on
    testing_support::AllocationCounter counter;

    counter.Start();
    for (int round = 0; round < 100; ++round) {
        ListHelper::ShuffleWithoutAllocation(list);
    }

    EXPECT_EQ(counter.Stop(), 0u);
}

// The position is the index of the first element to drop: 5 elements cut from 2 leave 0 and 1. A
// position at or past the end, such as 4 in a list of 3, changes nothing, and an empty list stays
// empty.
TEST_F(ListHelperTest, RemoveAllFromSafety) {
    struct Case {
        int size;
        int position;
        int left;
    };
    const Case cases[] = {{5, 5, 5}, {5, 2, 2}, {3, 4, 3}, {3, 0, 0}, {0, 0, 0}};
    for (const auto& c : cases) {
        std::vector<int> list(static_cast<std::size_t>(c.size));
        std::iota(list.begin(), list.end(), 0);

        ListHelper::RemoveAllFromSafety(list, c.position);

        // The size must be right before the loop indexes the list, hence an assertion that stops
        // the test.
        ASSERT_EQ(static_cast<int>(list.size()), c.left) << c.size << " from " << c.position;
        for (int i = 0; i < c.left; ++i) {
            EXPECT_EQ(list[static_cast<std::size_t>(i)], i);
        }
    }
}

TEST_F(ListHelperTest, ThreadsShuffleAtOnceWithGeneratorsOfTheirOwn) {
    constexpr int Threads = 4;
    std::vector<std::thread> workers;
    // Both result vectors get their full size before any thread starts, so no element moves while
    // workers write. Each worker writes only its own slot, which is free of data races for int
    // elements; vector<bool> would pack several flags into shared bytes.
    std::vector<int> intact(Threads, 0);
    std::vector<const platform::Random*> generators(Threads, nullptr);
    for (int t = 0; t < Threads; ++t) {
        // The index is captured by value because the loop changes it while workers run. The
        // vectors may be captured by reference because the threads are joined before either goes
        // out of scope.
        workers.emplace_back([t, &intact, &generators] {
            generators[static_cast<std::size_t>(t)] = &ListHelper::Generator();
            std::vector<int> list(64);
            std::iota(list.begin(), list.end(), 0);
            for (int round = 0; round < 2000; ++round) {
                ListHelper::ShuffleWithoutAllocation(list);
            }
            std::sort(list.begin(), list.end());
            intact[static_cast<std::size_t>(t)] = list.front() == 0 && list.back() == 63 ? 1 : 0;
        });
    }
    // The main thread shuffles its own list while the workers may still be running, so its
    // generator is in use at the same time as theirs.
    std::vector<int> mainList(64);
    std::iota(mainList.begin(), mainList.end(), 0);
    for (int round = 0; round < 2000; ++round) {
        ListHelper::ShuffleWithoutAllocation(mainList);
    }
    for (auto& worker : workers) {
        worker.join();
    }

    // The stored addresses are only compared, not dereferenced, since the threads that supplied
    // them have ended by now.
    for (int t = 0; t < Threads; ++t) {
        EXPECT_TRUE(intact[static_cast<std::size_t>(t)]);
        EXPECT_NE(generators[static_cast<std::size_t>(t)], &ListHelper::Generator());
    }
}

// Shuffles a copy of the list on a worker and assigns the result back when the coroutine resumes.
// The coroutine keeps references to both arguments, so the caller must keep them alive until the
// task completes.
platform::Task<> ShuffleOnWorker(std::vector<int>& list, std::atomic<bool>& started) {
    // Named first: g++ 12 destroys a lambda temporary with captures in a co_await twice.
    auto shuffle = [list, &started]() mutable {
        // Tells the waiting test that the worker is running, so that the main thread's shuffles
        // begin only after that point.
        started = true;
        for (int round = 0; round < 2000; ++round) {
            ListHelper::ShuffleWithoutAllocation(list);
        }
        return list;
    };
    list = co_await platform::RunOnWorker(std::move(shuffle));
}

TEST_F(ListHelperTest, AWorkerTaskShufflesWithTheGeneratorItsCallerHandedIn) {
    testing_support::FrameStepper stepper;
    platform::Random::SetGlobalSeed(9);
    // Predicts the worker's generator by seeding one with the next draw of this thread's
    // generator. The draw comes from a copy, so the thread's own state is not advanced before the
    // task starts. The expected shuffles use the handed generator explicitly for the same reason.
    platform::Random handed(platform::Random(platform::Random::ForThisThread()).NextU64());
    std::vector<int> expected(64);
    std::iota(expected.begin(), expected.end(), 0);
    for (int round = 0; round < 2000; ++round) {
        ListHelper::ShuffleWithoutAllocation(expected, handed);
    }
    std::vector<int> onWorker = std::vector<int>(64);
    std::iota(onWorker.begin(), onWorker.end(), 0);
    std::atomic<bool> started{false};

    platform::Task<> task = ShuffleOnWorker(onWorker, started);
    while (!started) {
        std::this_thread::yield();
    }
    std::vector<int> onMain(64);
    std::iota(onMain.begin(), onMain.end(), 0);
    for (int round = 0; round < 2000; ++round) {
        ListHelper::ShuffleWithoutAllocation(onMain);
    }
    // Frames are stepped until the task completes. The 20 second limit turns a task that never
    // finishes into a failed assertion instead of a hang.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (!task.IsCompleted() && std::chrono::steady_clock::now() < deadline) {
        stepper.Step();
    }

    ASSERT_TRUE(task.IsCompleted());
    EXPECT_EQ(onWorker, expected);
    // The main thread ran the same 2000 rounds on an equal list, so a different order shows that
    // it did not follow the worker's sequence.
    EXPECT_NE(onMain, expected);
}

}  // namespace
}  // namespace app
