/*
 * Checks how a MemoryBudget counts bytes when charged directly, through BudgetAllocator and from
 * parallel batches.
 */
#include <gtest/gtest.h>

#include <cstddef>
#include <vector>

#include "platform/jobs/Jobs.h"

namespace platform {
namespace {

TEST(MemoryBudgetTest, ChargesReleasesAndKeepsThePeak) {
    MemoryBudget budget(100);

    EXPECT_TRUE(budget.Charge(60));
    EXPECT_TRUE(budget.Charge(40));
    EXPECT_FALSE(budget.Overrun());
    budget.Release(50);
    // 50 + 51 passes the limit of 100, so Charge returns false, yet the bytes are counted all the
    // same: the peak becomes 101 and they have to be released like others.
    EXPECT_FALSE(budget.Charge(51));
    budget.Release(51);

    EXPECT_EQ(budget.Used(), 50u);
    EXPECT_EQ(budget.Peak(), 101u);
    EXPECT_TRUE(budget.Overrun()) << "an overrun stays on record after the use falls back";
    EXPECT_TRUE(budget.IsLimited());
    EXPECT_FALSE(MemoryBudget().IsLimited());
}

TEST(MemoryBudgetTest, ContainersOnTheAllocatorChargeWhatTheyHold) {
    MemoryBudget budget(1024);
    {
        std::vector<int, BudgetAllocator<int>> values{BudgetAllocator<int>(budget)};
        values.reserve(100);
        EXPECT_EQ(budget.Used(), 100 * sizeof(int));
        // The copy charges the same budget. It copies no elements, so just its reserve adds to the
        // use: 100 + 200 ints.
        std::vector<int, BudgetAllocator<int>> copy = values;
        copy.reserve(200);
        EXPECT_EQ(budget.Used(), 300 * sizeof(int));
    }

    EXPECT_EQ(budget.Used(), 0u);
    EXPECT_EQ(budget.Peak(), 300 * sizeof(int));
    EXPECT_TRUE(budget.Overrun());
}

TEST(MemoryBudgetTest, ParallelBatchesChargeOneBudget) {
    MemoryBudget budget(1 << 20);

    ParallelFor(10000, [&budget](std::size_t begin, std::size_t end) {
        for (std::size_t i = begin; i < end; ++i) {
            budget.Charge(3);
        }
    });

    // Additions lost between threads would leave less than 10000 * 3. Nothing is released, so the
    // peak equals the use.
    EXPECT_EQ(budget.Used(), 30000u);
    EXPECT_EQ(budget.Peak(), 30000u);
}

}  // namespace
}  // namespace platform
