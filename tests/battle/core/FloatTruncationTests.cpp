/*
 * Runs TruncateToInt over a table of floats: fractions of both signs, zero, the two edges of the
 * int range, values far outside it, infinities and NaN.
 */
#include "battle/core/FloatTruncation.h"

#include <cmath>
#include <limits>

#include <gtest/gtest.h>

namespace brevok::Gameplays {
namespace {

TEST(FloatTruncationTest, TruncatesTowardZeroAndGivesTheSmallestIntOutsideTheRange) {
    constexpr int smallest = std::numeric_limits<int>::min();
    struct Case {
        float value;
        int expected;
    };
    // Near 2^31 floats are 128 apart, so 2147483520 is the largest one that fits an int. The next,
    // 2147483648, is already outside, while -2147483648 fits and is itself the smallest int.
    const Case cases[] = {
        {2.9f, 2},
        {-2.9f, -2},
        {0.0f, 0},
        {2147483520.0f, 2147483520},
        {-2147483648.0f, smallest},
        {2147483648.0f, smallest},
        {INFINITY, smallest},
        {-INFINITY, smallest},
        {NAN, smallest},
        {1e20f, smallest},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        EXPECT_EQ(TruncateToInt(c.value), c.expected);
    }
}

}  // namespace
}  // namespace brevok::Gameplays
