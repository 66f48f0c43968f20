/*
 * Pins DateTime as a tick count from 0001-01-01 plus a kind, and the 64-bit form that packs both.
 * Building from fields and reading them back must agree, and values outside the range are refused
 * with the output left alone. Local values are packed as their UTC instant, so what is read back
 * depends on the time zone at that moment. Tests that touch local time therefore fix the zone with
 * ScopedTimeZone, which restores the old one at the end.
 */
#include <gtest/gtest.h>

#include <cstdint>

#include "app/support/ScopedTimeZone.h"
#include "app/time/DateTime.h"

namespace app {
namespace {

// The bit that marks a packed value as Utc; the ticks lie in the 62 bits below it.
constexpr std::int64_t Bit62 = std::int64_t{1} << 62;
// 2024-03-05 07:08:09 and 07:00:00.
constexpr std::int64_t March5At070809 = 638'452'192'890'000'000;
// 8 * 60 + 9 = 489 seconds taken off 07:08:09 leave 07:00:00.
constexpr std::int64_t March5At0700 = March5At070809 - (8 * 60 + 9) * DateTime::TicksPerSecond;

TEST(DateTimeTest, FieldsAndTicksAgree) {
    struct Case {
        int year, month, day, hour, minute, second, millisecond;
        std::int64_t ticks;
    };
    // In the last case .999 is the final whole millisecond, which still leaves 9,999 ticks up to
    // MaxTicks, one short of the 10,000 in a millisecond.
    const Case cases[] = {
        {1, 1, 1, 0, 0, 0, 0, 0},
        {1970, 1, 1, 0, 0, 0, 0, DateTime::UnixEpochTicks},
        {2024, 3, 5, 7, 8, 9, 0, March5At070809},
        {2024, 3, 5, 7, 8, 9, 750, March5At070809 + 750 * DateTime::TicksPerMillisecond},
        {9999, 12, 31, 23, 59, 59, 999, DateTime::MaxTicks - 9'999},
    };
    for (const auto& c : cases) {
        DateTime value =
            DateTime::FromParts(c.year, c.month, c.day, c.hour, c.minute, c.second, c.millisecond);
        EXPECT_EQ(value.Ticks(), c.ticks) << c.year;
        // The way back starts from the expected ticks, not from the value built above, so an error
        // in one direction cannot cancel out one in the other.
        DateTime back(c.ticks);
        EXPECT_EQ(back.Year(), c.year);
        EXPECT_EQ(back.Month(), c.month);
        EXPECT_EQ(back.Day(), c.day);
        EXPECT_EQ(back.Hour(), c.hour);
        EXPECT_EQ(back.Minute(), c.minute);
        EXPECT_EQ(back.Second(), c.second);
        EXPECT_EQ(back.Millisecond(), c.millisecond);
    }
}

TEST(DateTimeTest, TryCreateRefusesFieldsOutOfRange) {
    struct Case {
        int year, month, day, hour, minute, second;
        bool valid;
    };
    const Case cases[] = {
        {2024, 2, 29, 0, 0, 0, true},  {2023, 2, 29, 0, 0, 0, false}, {0, 1, 1, 0, 0, 0, false},
        {10000, 1, 1, 0, 0, 0, false}, {2024, 13, 1, 0, 0, 0, false}, {2024, 4, 31, 0, 0, 0, false},
        {2024, 1, 1, 24, 0, 0, false}, {2024, 1, 1, 0, 60, 0, false}, {2024, 1, 1, 0, 0, 60, false},
        {2024, 1, 0, 0, 0, 0, false},
    };
    for (const auto& c : cases) {
        // The 5 ticks are a marker that a refused date must not overwrite.
        DateTime out(5);
        EXPECT_EQ(DateTime::TryCreate(c.year, c.month, c.day, c.hour, c.minute, c.second, 0,
                                      DateTimeKind::Unspecified, out),
                  c.valid)
            << c.year << "-" << c.month << "-" << c.day << " " << c.hour << ":" << c.minute << ":"
            << c.second;
        if (!c.valid) {
            EXPECT_EQ(out.Ticks(), 5);
        }
    }
}

TEST(DateTimeTest, UnspecifiedAndUtcPackTheirTicksWithTheKindBits) {
    DateTime unspecified(March5At070809, DateTimeKind::Unspecified);
    DateTime utc(March5At070809, DateTimeKind::Utc);

    EXPECT_EQ(unspecified.ToBinary(), March5At070809);
    // Bit 62 lies above the ticks, so adding it is the same as setting it. Unspecified sets no bit
    // and packs to its bare ticks.
    EXPECT_EQ(utc.ToBinary(), March5At070809 + Bit62);

    DateTime read;
    ASSERT_TRUE(DateTime::TryFromBinary(March5At070809 + Bit62, read));
    EXPECT_EQ(read.Ticks(), March5At070809);
    EXPECT_EQ(read.Kind(), DateTimeKind::Utc);
    ASSERT_TRUE(DateTime::TryFromBinary(March5At070809, read));
    EXPECT_EQ(read.Kind(), DateTimeKind::Unspecified);
}

TEST(DateTimeTest, LocalPacksTheUtcInstantAndReadsBackInTheZoneOfTheReader) {
    // POSIX rules count the offset westward, so a minus sign means ahead of UTC.
    tests::ScopedTimeZone zone("UTC-3");  // three hours ahead of UTC
    DateTime local = DateTime::FromParts(2024, 3, 5, 10, 0, 0, 0, DateTimeKind::Local);

    std::int64_t packed = local.ToBinary();

    // Bit 63 marks a local time, and it is the sign bit, so the packed value is negative.
    EXPECT_LT(packed, 0);
    // 10:00 local minus three hours is 07:00 UTC, and that instant is stored, not the wall-clock
    // time.
    EXPECT_EQ(static_cast<std::uint64_t>(packed),
              static_cast<std::uint64_t>(March5At0700) | (std::uint64_t{1} << 63));
    DateTime sameZone;
    ASSERT_TRUE(DateTime::TryFromBinary(packed, sameZone));
    EXPECT_EQ(sameZone.Ticks(), local.Ticks());
    EXPECT_EQ(sameZone.Kind(), DateTimeKind::Local);

    // Set is called directly instead of nesting a second ScopedTimeZone; the destructor of zone
    // still puts back the value from before the test.
    tests::ScopedTimeZone::Set("UTC+5");  // the user moved five hours behind UTC
    DateTime otherZone;
    ASSERT_TRUE(DateTime::TryFromBinary(packed, otherZone));
    // The stored 07:00 UTC minus five hours is 02:00 on the same day.
    EXPECT_EQ(otherZone.Hour(), 2);
    EXPECT_EQ(otherZone.Day(), 5);
    EXPECT_EQ(otherZone.Kind(), DateTimeKind::Local);
}

TEST(DateTimeTest, LocalOffsetFollowsDaylightSavingAtThatDate) {
    // One hour ahead of UTC in winter and two in summer, so noon becomes 11:00 in January and
    // 10:00 in July. Using one offset for both dates would break one of the checks.
    tests::ScopedTimeZone zone("CET-1CEST,M3.5.0,M10.5.0/3");
    DateTime winter = DateTime::FromParts(2024, 1, 15, 12, 0, 0, 0, DateTimeKind::Local);
    DateTime summer = DateTime::FromParts(2024, 7, 15, 12, 0, 0, 0, DateTimeKind::Local);

    EXPECT_EQ(winter.ToUniversalTime().Hour(), 11);
    EXPECT_EQ(summer.ToUniversalTime().Hour(), 10);
    EXPECT_EQ(DateTime(summer.ToUniversalTime().Ticks(), DateTimeKind::Utc).ToLocalTime().Hour(), 12);
}

TEST(DateTimeTest, LocalTimeBeforeTheFirstUtcTickWrapsAndComesBack) {
    tests::ScopedTimeZone zone("UTC-3");
    // 01:00 on the first day minus three hours is two hours before tick 0, an instant that cannot
    // be held as plain ticks.
    DateTime earliest = DateTime::FromParts(1, 1, 1, 1, 0, 0, 0, DateTimeKind::Local);

    std::int64_t packed = earliest.ToBinary();
    // Keeps the low 62 bits, which drops the local mark in bit 63.
    std::uint64_t utcTicks = static_cast<std::uint64_t>(packed) & ((std::uint64_t{1} << 62) - 1);

    // The two hours below zero wrap round in 62 bits to 2^62 minus two hours. The reader has to
    // undo the wrap before it adds the zone offset.
    EXPECT_EQ(utcTicks, static_cast<std::uint64_t>(Bit62 - 2 * 3600 * DateTime::TicksPerSecond));
    DateTime read;
    ASSERT_TRUE(DateTime::TryFromBinary(packed, read));
    EXPECT_EQ(read.Ticks(), earliest.Ticks());
}

TEST(DateTimeTest, TryFromBinaryRefusesTicksPastTheRange) {
    DateTime out(7);
    // One tick past the end is refused with and without the Utc bit, so the range is checked on
    // the ticks once the kind is split off.
    EXPECT_FALSE(DateTime::TryFromBinary(DateTime::MaxTicks + 1, out));
    EXPECT_FALSE(DateTime::TryFromBinary(DateTime::MaxTicks + 1 + Bit62, out));
    EXPECT_EQ(out.Ticks(), 7);
}

TEST(DateTimeTest, ComparisonsIgnoreTheKind) {
    // Equality and order look at ticks alone; a test that cares about the kind has to check it
    // separately.
    EXPECT_EQ(DateTime(100, DateTimeKind::Utc), DateTime(100, DateTimeKind::Local));
    EXPECT_LT(DateTime(99), DateTime(100, DateTimeKind::Utc));
}

TEST(DateTimeTest, TryAddTicksStaysInsideTheRange) {
    DateTime out;
    // Both ends of the range are inclusive: 10 - 10 = 0 is allowed, 10 - 11 is not.
    EXPECT_TRUE(DateTime(10).TryAddTicks(-10, out));
    EXPECT_EQ(out.Ticks(), 0);
    EXPECT_FALSE(DateTime(10).TryAddTicks(-11, out));
    EXPECT_FALSE(DateTime::MaxValue().TryAddTicks(1, out));
}

TEST(DateTimeTest, NowIsTheLocalViewOfUtcNow) {
    tests::ScopedTimeZone zone("UTC-3");
    DateTime utc = DateTime::UtcNow();
    DateTime local = DateTime::Now();

    EXPECT_EQ(utc.Kind(), DateTimeKind::Utc);
    EXPECT_EQ(local.Kind(), DateTimeKind::Local);
    // The clock is read twice, so the gap is not exactly three hours; a minute of tolerance covers
    // the time between the reads.
    EXPECT_NEAR(static_cast<double>(local.Ticks() - utc.Ticks()), 3.0 * 3600 * DateTime::TicksPerSecond,
                60.0 * DateTime::TicksPerSecond);
}

}  // namespace
}  // namespace app
