/*
 * Pins the fixed text form of a DateTime, "2024-03-05 07:08:09Z", in both directions. Writing
 * copies the date and time fields as they stand and drops fractions of a second. Reading takes
 * exactly that shape, and a refusal shows in one of three ways: false from the Try form, a
 * DateTimeFormatError, or the caller's fallback.
 */
#include <gtest/gtest.h>

#include "app/time/DateTimeExtensions.h"

namespace app {
namespace {

TEST(DateTimeExtensionsTest, WritesTheUniversalSortableTextWithoutFractions) {
    struct Case {
        DateTime value;
        const char* text;
    };
    // Fractions are cut, not rounded: 750 ms still gives second 09, and rounding the 9999 case up
    // would leave the range of years.
    const Case cases[] = {
        {DateTime::FromParts(2024, 3, 5, 7, 8, 9), "2024-03-05 07:08:09Z"},
        {DateTime::FromParts(2024, 3, 5, 7, 8, 9, 750), "2024-03-05 07:08:09Z"},
        {DateTime::FromParts(1, 1, 1), "0001-01-01 00:00:00Z"},
        {DateTime::FromParts(9999, 12, 31, 23, 59, 59, 999), "9999-12-31 23:59:59Z"},
        // No zone conversion: a local time keeps its wall-clock fields.
        {DateTime::FromParts(2024, 12, 31, 23, 0, 0, 0, DateTimeKind::Local), "2024-12-31 23:00:00Z"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(DateTimeExtensions::ToSerializableString(c.value), c.text);
    }
}

TEST(DateTimeExtensionsTest, ParsesOnlyTheExactText) {
    struct Case {
        const char* text;
        bool valid;
    };
    // Two kinds of refusal are mixed here: a wrong shape, such as "2024-3-05" without its zero,
    // and a right shape with impossible fields, such as February 30, hour 24 or year 0.
    const Case cases[] = {
        {"2024-03-05 07:08:09Z", true},
        {" 2024-03-05 07:08:09Z", false},
        {"2024-03-05 07:08:09Z ", false},
        {"2024-03-05T07:08:09Z", false},
        {"2024-03-05 07:08:09", false},
        {"2024-3-05 07:08:09Z", false},
        {"2024-02-30 07:08:09Z", false},
        {"2024-03-05 24:00:00Z", false},
        {"0000-01-01 00:00:00Z", false},
        {"2024-03-05 07:08:09.5Z", false},
        {"", false},
        {"+024-03-05 07:08:09Z", false},
    };
    for (const auto& c : cases) {
        // 42 ticks is a marker: a refused text must leave the output as it was, so the marker has
        // to survive.
        DateTime out(42);
        EXPECT_EQ(DateTimeExtensions::TryParseFromSerializableString(c.text, out), c.valid) << c.text;
        if (c.valid) {
            EXPECT_EQ(out, DateTime::FromParts(2024, 3, 5, 7, 8, 9));
            // The trailing Z does not make the result Utc. This needs its own check because
            // comparing two DateTimes ignores the kind.
            EXPECT_EQ(out.Kind(), DateTimeKind::Unspecified);
        } else {
            EXPECT_EQ(out.Ticks(), 42);
        }
    }
}

TEST(DateTimeExtensionsTest, ParseThrowsOrFallsBackToTheDefault) {
    DateTime fallback = DateTime::FromParts(2000, 1, 1);

    EXPECT_EQ(DateTimeExtensions::ParseFromSerializableString("2024-03-05 07:08:09Z"),
              DateTime::FromParts(2024, 3, 5, 7, 8, 9));
    EXPECT_THROW((void)DateTimeExtensions::ParseFromSerializableString("2024-03-05T07:08:09Z"),
                 DateTimeFormatError);
    // The leading space makes the text invalid, so the fallback comes back instead of an
    // exception.
    EXPECT_EQ(DateTimeExtensions::ParseFromSerializableString(" 2024-03-05 07:08:09Z", fallback), fallback);
    EXPECT_EQ(DateTimeExtensions::ParseFromSerializableString("2024-03-05 07:08:09Z", fallback),
              DateTime::FromParts(2024, 3, 5, 7, 8, 9));
}

// Holds for whole seconds; a value with milliseconds would come back without them, as the text has
// no place for them.
TEST(DateTimeExtensionsTest, TextRoundTripsWholeSeconds) {
    DateTime value = DateTime::FromParts(1987, 6, 5, 4, 3, 2);
    EXPECT_EQ(
        DateTimeExtensions::ParseFromSerializableString(DateTimeExtensions::ToSerializableString(value)),
        value);
}

}  // namespace
}  // namespace app
