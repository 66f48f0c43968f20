/*
 * Covers the arithmetic that shows many fighters as few stacks. A base stack size is derived from
 * production, a time window and a cap on visible stacks. The distributor splits a total into
 * stacks from that base without passing the cap, and the resolver rates each stack as small,
 * standard or big against the same base. The config holds the cap and the window and refuses a cap
 * below one.
 */
#include <limits>
#include <vector>

#include <gtest/gtest.h>

#include "battle/stacking/FighterStackCalculator.h"
#include "battle/stacking/FighterStackTypeResolver.h"
#include "battle/stacking/FighterStacksDistributor.h"
#include "battle/stacking/VisualStackingConfig.h"

namespace brevok::Gameplays {
namespace {

struct DistributeCase {
    int Total;
    int Cap;
    int Base;
    std::vector<int> Expected;
};

// The lists fit stacks laid at the base size and then doubled from the front while fighters
// remain. For 10 with cap 3 and base 1, three stacks grow to 2 each, which holds 6, and the other
// 4 lift the first two to 4, giving {4, 4, 2}. For 41 with cap 20, twenty stacks of 2 hold 40 and
// the last fighter makes the first a 3. A total below the base is one smaller stack, and zero or
// less gives none.
TEST(FighterStacksDistributorTest, SplitsLargestFirstWithinTheCap) {
    const DistributeCase cases[] = {
        {11, 3, 2, {4, 4, 3}},
        {10, 3, 1, {4, 4, 2}},
        {7, 5, 2, {2, 2, 2, 1}},
        {3, 5, 4, {3}},
        {0, 5, 2, {}},
        {-4, 5, 2, {}},
        {20, 20, 1, std::vector<int>(20, 1)},
        {41, 20, 1, {3, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2}},
    };
    const FighterStacksDistributor distributor;
    for (const DistributeCase& c : cases) {
        const std::vector<int> stacks = distributor.Distribute(c.Total, c.Cap, c.Base);
        EXPECT_EQ(stacks, c.Expected) << c.Total << " / " << c.Cap << " / " << c.Base;
    }
}

// Sweeps many combinations for the two rules that matter whatever the split looks like: no fighter
// is lost or added, and the cap holds. A cap of 1 forces the whole total into one stack.
TEST(FighterStacksDistributorTest, StacksAlwaysAddUpAndStayWithinTheCap) {
    const FighterStacksDistributor distributor;
    for (int total = 1; total <= 300; total += 7) {
        for (int cap = 1; cap <= 25; cap += 3) {
            for (int base : {1, 2, 4, 8}) {
                const std::vector<int> stacks = distributor.Distribute(total, cap, base);
                int sum = 0;
                for (int stack : stacks) {
                    sum += stack;
                }
                EXPECT_EQ(sum, total) << total << " / " << cap << " / " << base;
                EXPECT_LE(static_cast<int>(stacks.size()), cap);
            }
        }
    }
}

TEST(FighterStackCalculatorTest, BaseStackIsThePowerOfTwoThatFitsTheWindowInTheCap) {
    struct Case {
        float Production;
        int Expected;
    };
    // Window 2 s, cap 20: 8/s expects 16 (fits), 30/s expects 60 (ratio 3), 50/s ratio 5, 20/s ratio 2.
    for (const Case c : {Case{8.0f, 1}, Case{30.0f, 4}, Case{50.0f, 8}, Case{20.0f, 2}, Case{10.0f, 1}}) {
        EXPECT_EQ(FighterStackCalculator::BaseStackFor(c.Production, 20, 2.0f), c.Expected) << c.Production;
    }
    // Twice the largest float is beyond the float range. The result has to fall back to 1 instead
    // of growing without end.
    EXPECT_EQ(FighterStackCalculator::BaseStackFor(std::numeric_limits<float>::max(), 20, 2.0f), 1);
}

TEST(FighterStackTypeResolverTest, StandardAtTheBaseSmallBelowBigAbove) {
    EXPECT_EQ(FighterStackTypeResolver::GetStackTypeForAmount(0, 4), EFighterStackType::Small);
    EXPECT_EQ(FighterStackTypeResolver::GetStackTypeForAmount(3, 4), EFighterStackType::Small);
    EXPECT_EQ(FighterStackTypeResolver::GetStackTypeForAmount(4, 4), EFighterStackType::Standard);
    EXPECT_EQ(FighterStackTypeResolver::GetStackTypeForAmount(5, 4), EFighterStackType::Big);
    // A base of 0 acts like 1 here. Compared as it stands, an amount of 1 would be above it and
    // come out as Big.
    EXPECT_EQ(FighterStackTypeResolver::GetStackTypeForAmount(1, 0), EFighterStackType::Standard);
}

TEST(VisualStackingConfigTest, ACapBelowOneIsRefusedAndTheValuesKept) {
    VisualStackingConfig config;
    // The refusal covers both values: the window of 5 s offered with the bad cap is not taken
    // either, as the checks for 20 and 2 s show. A cap of 1 is the lowest accepted.
    EXPECT_FALSE(config.SetVisualStackingData(0, 5.0f));
    EXPECT_FALSE(config.SetVisualStackingData(-3, 5.0f));
    EXPECT_EQ(config.VisualCap(), 20);
    EXPECT_EQ(config.WindowSeconds(), 2.0f);
    EXPECT_TRUE(config.SetVisualStackingData(1, 3.0f));
    EXPECT_EQ(config.VisualCap(), 1);
}

}  // namespace
}  // namespace brevok::Gameplays
