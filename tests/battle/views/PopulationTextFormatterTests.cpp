/*
 * Checks the short text form of population counts.
 */
#include "battle/views/PopulationTextFormatter.h"

#include <gtest/gtest.h>

namespace brevok::Gameplays {
namespace {

TEST(PopulationTextFormatterTest, LargeCountsAreAbbreviatedWithTwoDecimals) {
    struct Case {
        long long amount;
        const char* text;
    };
    // The suffix is chosen before rounding: 999999 is still in thousands, and 999.999 rounds to
    // 1000.00k. Amounts below a thousand, negative ones included, print as plain digits.
    const Case cases[] = {
        {0, "0"},
        {999, "999"},
        {1000, "1.00k"},
        {1500, "1.50k"},
        {999999, "1000.00k"},
        {1000000, "1.00m"},
        {2000000000LL, "2.00b"},
        {-5, "-5"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(PopulationTextFormatter::FormatAbbreviated(c.amount), c.text) << c.amount;
    }
}

}  // namespace
}  // namespace brevok::Gameplays
