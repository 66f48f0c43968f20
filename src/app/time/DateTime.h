// A calendar date and time of day with a kind, counted in ticks.
//
// Ticks are 100-nanosecond units since 0001-01-01 00:00:00 of the proleptic Gregorian
// calendar, from 0 (MinValue) to MaxTicks (9999-12-31 23:59:59.9999999). The kind says how
// the fields are meant: Unspecified (no zone), Utc, or Local (the device's zone as the C
// library knows it from TZ, with the offset in force at that date).
//
// ToBinary packs a date-time into 64 bits for saving: bits 0-61 hold ticks, bits 62-63 the
// kind. Unspecified and Utc values keep their ticks (Utc adds 2^62). A Local value is saved
// as the UTC ticks of its instant plus 2^63 (so it is negative as a signed number; UTC ticks
// below zero wrap by adding 2^62), and TryFromBinary turns it back into local time with the
// zone in force when it is read: a saved local time is the same instant after the user
// changes zone. Comparisons look at ticks only, never at the kind.
//
// A value type; any thread (local conversions take a lock around the C library's zone state).
#pragma once

#include <compare>
#include <cstdint>

namespace app {

enum class DateTimeKind { Unspecified = 0, Utc = 1, Local = 2 };

class DateTime {
public:
    static constexpr std::int64_t TicksPerMillisecond = 10'000;
    static constexpr std::int64_t TicksPerSecond = 10'000'000;
    static constexpr std::int64_t TicksPerDay = TicksPerSecond * 86'400;
    static constexpr std::int64_t MaxTicks = 3'155'378'975'999'999'999;
    // Ticks of 1970-01-01 00:00:00.
    static constexpr std::int64_t UnixEpochTicks = 621'355'968'000'000'000;

    // MinValue: 0001-01-01 00:00:00, unspecified.
    constexpr DateTime() = default;
    // ticks must lie in [0, MaxTicks] (asserted).
    explicit DateTime(std::int64_t ticks, DateTimeKind kind = DateTimeKind::Unspecified);

    // The date-time of these fields; false (out unchanged) for a field out of its range
    // (year 1-9999, a day the month has, hour 0-23, minute and second 0-59, millisecond 0-999).
    [[nodiscard]] static bool TryCreate(int year, int month, int day, int hour, int minute, int second,
                                        int millisecond, DateTimeKind kind, DateTime& out);
    // As TryCreate; invalid fields are a programmer mistake (asserted).
    [[nodiscard]] static DateTime FromParts(int year, int month, int day, int hour = 0, int minute = 0,
                                            int second = 0, int millisecond = 0,
                                            DateTimeKind kind = DateTimeKind::Unspecified);

    [[nodiscard]] static constexpr DateTime MinValue() { return DateTime(); }
    [[nodiscard]] static DateTime MaxValue() { return DateTime(MaxTicks); }
    // The device clock now, as UTC or as local time.
    [[nodiscard]] static DateTime UtcNow();
    [[nodiscard]] static DateTime Now();

    [[nodiscard]] std::int64_t Ticks() const { return _ticks; }
    [[nodiscard]] DateTimeKind Kind() const { return _kind; }
    [[nodiscard]] int Year() const;
    [[nodiscard]] int Month() const;
    [[nodiscard]] int Day() const;
    [[nodiscard]] int Hour() const;
    [[nodiscard]] int Minute() const;
    [[nodiscard]] int Second() const;
    [[nodiscard]] int Millisecond() const;

    // The same instant in UTC; an Unspecified value is taken as local time, a Utc one is returned as is.
    // Results past either end of the range are clamped to it.
    [[nodiscard]] DateTime ToUniversalTime() const;
    // The same instant in local time; an Unspecified value is taken as UTC, a Local one is returned as is.
    [[nodiscard]] DateTime ToLocalTime() const;

    // The packed 64-bit form described above.
    [[nodiscard]] std::int64_t ToBinary() const;
    // Unpacks ToBinary's form; false (out unchanged) when the ticks fall outside the range.
    [[nodiscard]] static bool TryFromBinary(std::int64_t data, DateTime& out);

    // This value moved by ticks, same kind; false (out unchanged) when the result leaves the range.
    [[nodiscard]] bool TryAddTicks(std::int64_t ticks, DateTime& out) const;

    friend bool operator==(const DateTime& a, const DateTime& b) { return a._ticks == b._ticks; }
    friend std::strong_ordering operator<=>(const DateTime& a, const DateTime& b) {
        return a._ticks <=> b._ticks;
    }

private:
    std::int64_t _ticks = 0;
    DateTimeKind _kind = DateTimeKind::Unspecified;
};

}  // namespace app
