/*
 * Pins down how numbers turn into text through patterns of digit placeholders, signs, percent
 * marks and sections split by ';'. Floats are rounded on their decimal digits and limited to seven
 * significant ones, while 64-bit integers take a separate entry point that keeps them exact.
 * Tables of value, pattern and expected text drive most of the checks.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>

#include "app/formatting/NumberPattern.h"

namespace app {
namespace {

TEST(NumberPatternTest, FormatsThroughPatterns) {
    struct Case {
        float value;
        const char* pattern;
        const char* expected;
    };
    // A '%' scales by 100, so 0.125 gives 12.5%. With two sections a negative value uses the
    // second without an extra minus: -0.2 gives -20%. The section follows the rounded value, so
    // -0.00001 becomes zero and takes the first, giving +0%.
    const Case cases[] = {
        {12.0f, "+0", "+12"},
        {3.6f, "0", "4"},
        {2.5f, "0", "3"},  // half away from zero, not to even
        {-2.5f, "0", "-3"},
        {1.5f, "+0.##", "+1.5"},
        {2.0f, "+0.##", "+2"},
        {1.005f, "0.##", "1.01"},  // rounded on the decimal digits
        {0.125f, "0.##%", "12.5%"},
        {0.2f, "+0.##%;-0.##%", "+20%"},
        {-0.2f, "+0.##%;-0.##%", "-20%"},
        {-3.0f, "+0", "-+3"},    // one section: the minus goes in front of everything
        {-0.001f, "0.##", "0"},  // rounds to zero: no sign
        {-0.00001f, "+0.##%;-0.##%", "+0%"},
        {0.0f, "0.##", "0"},
        {7.0f, "0/sec", "7/sec"},
        {0.5f, "#.##", ".5"},
        {1234567.0f, "0", "1234567"},
        {123456789.0f, "0", "123456800"},  // seven significant digits
        {0.999f, "0.##", "1"},
        {9.995f, "0.##", "10"},
        {1.0f, "00.00", "01.00"},
        {1234567.0f, "#,##0", "1,234,567"},
        {999.0f, "#,##0", "999"},
        {-1234.0f, "#,##0", "-1,234"},
        {1234.25f, "#,##0.#", "1,234.3"},
        {0.0f, "#,##0", "0"},
        {5.0f, "0,x", "5,x"},  // a ',' not between digit placeholders is copied
    };
    for (const auto& c : cases) {
        EXPECT_EQ(NumberPattern::Format(c.value, c.pattern), c.expected) << c.value << " " << c.pattern;
    }
}

TEST(NumberPatternTest, WholeNumbersKeepEveryDigit) {
    struct Case {
        std::int64_t value;
        const char* pattern;
        const char* expected;
    };
    // The smallest 64-bit integer has no positive counterpart in its own type, so its magnitude
    // cannot come from plain negation.
    const Case cases[] = {
        {123456789, "0", "123456789"},  // a float would show 123456800
        {std::numeric_limits<std::int64_t>::min(), "#,##0", "-9,223,372,036,854,775,808"},
        {0, "#,##0", "0"},
        {-5, "+0;-0", "-5"},
        {1500, "0.##", "1500"},
        {7, "0/sec", "7/sec"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(NumberPattern::FormatInteger(c.value, c.pattern), c.expected)
            << c.value << " " << c.pattern;
    }
}

TEST(NumberPatternTest, UsesTheCulturesDecimalSeparator) {
    EXPECT_EQ(NumberPattern::Format(1.25f, "0.##", ','), "1,25");
    // The separator goes away together with the unused optional digits.
    EXPECT_EQ(NumberPattern::Format(3.0f, "0.##", ','), "3");
}

TEST(NumberPatternTest, NonFiniteValues) {
    // Non-finite values come out as words, and the pattern's digits play no part.
    EXPECT_EQ(NumberPattern::Format(std::numeric_limits<float>::quiet_NaN(), "0"), "NaN");
    EXPECT_EQ(NumberPattern::Format(-std::numeric_limits<float>::infinity(), "0"), "-Infinity");
}

}  // namespace
}  // namespace app
