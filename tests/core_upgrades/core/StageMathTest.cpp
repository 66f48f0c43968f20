/*
 * Runs Div and Rem over one table of signs, zero divisors and the overflowing INT_MIN / -1.
 */
#include "core_upgrades/core/StageMath.h"

#include <gtest/gtest.h>

#include <climits>

namespace brevok::CoreUpgrades {
namespace {

TEST(StageMathTest, DivisionTruncatesTowardZeroAndByZeroKeepsTheDividend) {
    struct Case {
        int dividend;
        int divisor;
        int quotient;
        int remainder;
    };
    // With -7 and 5 the quotient is -1 and the remainder -2, as 5 * -1 - 2 = -7. INT_MIN / -1 does
    // not fit an int, so the quotient is held at INT_MAX.
    const Case cases[] = {
        {15, 3, 5, 0}, {16, 3, 5, 1}, {-7, 5, -1, -2}, {7, -5, -1, 2},
        {0, 5, 0, 0},  {9, 0, 0, 9},  {-4, 0, 0, -4},  {INT_MIN, -1, INT_MAX, 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Div(c.dividend, c.divisor), c.quotient) << c.dividend << " div " << c.divisor;
        EXPECT_EQ(Rem(c.dividend, c.divisor), c.remainder) << c.dividend << " rem " << c.divisor;
    }
}

}  // namespace
}  // namespace brevok::CoreUpgrades
