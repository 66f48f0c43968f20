/*
 * Converts between tick counts, calendar fields, local and UTC time, and a single 64-bit saved
 * form. A DateTime holds ticks counted from 0001-01-01 and a kind, and the calendar getters work
 * out their field from the ticks on each call. Zone lookups go through OffsetAtUtc, which asks the
 * C library under a lock; OffsetAtLocal builds on it for wall-clock times. The zone conversions
 * clamp to 0..MaxTicks and the Try methods return false with out untouched, because the
 * constructor only asserts its range.
 */
#include "app/time/DateTime.h"

#include <cassert>
#include <chrono>
#include <ctime>
#include <mutex>

namespace app {
namespace {

// The saved form keeps the kind in the top two bits: bit 62 for Utc, bit 63 for Local, neither for
// Unspecified. The ticks must fit in the 62 bits below.
constexpr std::int64_t KindUtcBit = std::int64_t{1} << 62;
constexpr std::uint64_t KindLocalBit = std::uint64_t{1} << 63;
constexpr std::int64_t TicksMask = KindUtcBit - 1;
// Days from 0001-01-01 to 1970-01-01, the epoch of std::chrono::sys_days.
constexpr std::int64_t DaysToUnixEpoch = 719'162;

// Rounds toward minus infinity, where plain division rounds toward zero. FloorDiv(-1, 10) is -1,
// not 0, so an instant just before 1970 falls in second -1.
std::int64_t FloorDiv(std::int64_t value, std::int64_t divisor) {
    std::int64_t quotient = value / divisor;
    if ((value % divisor != 0) && ((value < 0) != (divisor < 0))) {
        --quotient;
    }
    return quotient;
}

std::int64_t Clamp(std::int64_t ticks) {
    if (ticks < 0) {
        return 0;
    }
    return ticks > DateTime::MaxTicks ? DateTime::MaxTicks : ticks;
}

// Seconds the device's zone is ahead of UTC at a UTC instant.
std::int64_t OffsetAtUtc(std::int64_t utcTicks) {
    std::time_t seconds =
        static_cast<std::time_t>(FloorDiv(utcTicks - DateTime::UnixEpochTicks, DateTime::TicksPerSecond));
    std::tm local{};
    {
        // The C library's zone state is shared by every thread: one reader at a time.
        static std::mutex zoneMutex;
        std::lock_guard lock(zoneMutex);
        // Picks up a TZ change made while running; cheap when nothing changed.
        tzset();
        // A failed conversion counts as offset 0, so local time then equals UTC.
        if (localtime_r(&seconds, &local) == nullptr) {
            return 0;
        }
    }
    return local.tm_gmtoff;
}

// Seconds the device's zone is ahead of UTC for a local wall-clock time. Near a clock change
// the second guess settles on the offset in force after it.
std::int64_t OffsetAtLocal(std::int64_t localTicks) {
    // The first guess reads the local ticks as if they were UTC. In a zone two hours ahead, local
    // 12:00 looks up the offset at 12:00 UTC, gets 7200 seconds, and then looks it up again at
    // 10:00 UTC.
    std::int64_t guess = OffsetAtUtc(localTicks);
    return OffsetAtUtc(localTicks - guess * DateTime::TicksPerSecond);
}

// Relies on ticks not being negative, since the division truncates. Ticks 0 give day 0, which is
// -719162 from the Unix epoch, or 0001-01-01.
std::chrono::year_month_day CivilDate(std::int64_t ticks) {
    std::int64_t days = ticks / DateTime::TicksPerDay;
    return std::chrono::year_month_day{std::chrono::sys_days{std::chrono::days{days - DaysToUnixEpoch}}};
}

std::int64_t TimeOfDay(std::int64_t ticks) {
    return ticks % DateTime::TicksPerDay;
}

}  // namespace

DateTime::DateTime(std::int64_t ticks, DateTimeKind kind) : _ticks(ticks), _kind(kind) {
    assert(ticks >= 0 && ticks <= MaxTicks && "DateTime: ticks out of range");
}

bool DateTime::TryCreate(int year, int month, int day, int hour, int minute, int second, int millisecond,
                         DateTimeKind kind, DateTime& out) {
    if (year < 1 || year > 9999 || hour < 0 || hour > 23 || minute < 0 || minute > 59 || second < 0 ||
        second > 59 || millisecond < 0 || millisecond > 999) {
        return false;
    }
    // These bounds come before the chrono types are built, because std::chrono::month and day do
    // not reliably hold values above 255. ok() then refuses dates such as 30 February.
    if (month < 1 || month > 12 || day < 1 || day > 31) {
        return false;
    }
    std::chrono::year_month_day date{std::chrono::year{year},
                                     std::chrono::month{static_cast<unsigned>(month)},
                                     std::chrono::day{static_cast<unsigned>(day)}};
    if (!date.ok()) {
        return false;
    }
    std::int64_t days = std::chrono::sys_days{date}.time_since_epoch().count() + DaysToUnixEpoch;
    std::int64_t seconds = (static_cast<std::int64_t>(hour) * 60 + minute) * 60 + second;
    out = DateTime(days * TicksPerDay + seconds * TicksPerSecond + millisecond * TicksPerMillisecond, kind);
    return true;
}

DateTime DateTime::FromParts(int year, int month, int day, int hour, int minute, int second, int millisecond,
                             DateTimeKind kind) {
    // Where asserts are compiled out, a field out of range makes this default-constructed value
    // the result.
    DateTime value;
    [[maybe_unused]] bool valid = TryCreate(year, month, day, hour, minute, second, millisecond, kind, value);
    assert(valid && "DateTime->FromParts: a field is out of range");
    return value;
}

DateTime DateTime::UtcNow() {
    using Tick = std::chrono::duration<std::int64_t, std::ratio<1, TicksPerSecond>>;
    // floor also rounds down for a clock set before 1970, where a plain cast would round toward
    // zero.
    auto sinceEpoch = std::chrono::floor<Tick>(std::chrono::system_clock::now().time_since_epoch());
    return DateTime(Clamp(sinceEpoch.count() + UnixEpochTicks), DateTimeKind::Utc);
}

DateTime DateTime::Now() {
    return UtcNow().ToLocalTime();
}

int DateTime::Year() const {
    return static_cast<int>(CivilDate(_ticks).year());
}
int DateTime::Month() const {
    return static_cast<int>(static_cast<unsigned>(CivilDate(_ticks).month()));
}
int DateTime::Day() const {
    return static_cast<int>(static_cast<unsigned>(CivilDate(_ticks).day()));
}
int DateTime::Hour() const {
    return static_cast<int>(TimeOfDay(_ticks) / (TicksPerSecond * 3600));
}
// Dividing gives whole minutes since midnight and the remainder drops the hours: 13:45:30 is
// minute 825, and 825 % 60 is 45. Second and Millisecond work the same way.
int DateTime::Minute() const {
    return static_cast<int>(TimeOfDay(_ticks) / (TicksPerSecond * 60) % 60);
}
int DateTime::Second() const {
    return static_cast<int>(TimeOfDay(_ticks) / TicksPerSecond % 60);
}
int DateTime::Millisecond() const {
    return static_cast<int>(TimeOfDay(_ticks) / TicksPerMillisecond % 1000);
}

// An Unspecified time is taken as local here but as UTC in ToLocalTime, so the caller must know
// which one it holds. Near the ends of the range the result is clamped, and converting back may
// not restore the original.
DateTime DateTime::ToUniversalTime() const {
    if (_kind == DateTimeKind::Utc) {
        return *this;
    }
    return DateTime(Clamp(_ticks - OffsetAtLocal(_ticks) * TicksPerSecond), DateTimeKind::Utc);
}

DateTime DateTime::ToLocalTime() const {
    if (_kind == DateTimeKind::Local) {
        return *this;
    }
    return DateTime(Clamp(_ticks + OffsetAtUtc(_ticks) * TicksPerSecond), DateTimeKind::Local);
}

std::int64_t DateTime::ToBinary() const {
    switch (_kind) {
        case DateTimeKind::Utc:
            return _ticks | KindUtcBit;
        case DateTimeKind::Local: {
            // Local times are saved as UTC ticks, so the instant survives a change of zone between
            // saving and loading.
            std::int64_t utc = _ticks - OffsetAtLocal(_ticks) * TicksPerSecond;
            // Close to year 1 the UTC ticks can be negative, and their sign would clash with the
            // kind bits. At an offset of two hours, 01:00 on the first day is one hour below zero
            // and is saved as 2^62 minus one hour.
            if (utc < 0) {
                utc += KindUtcBit;
            }
            return static_cast<std::int64_t>(static_cast<std::uint64_t>(utc) | KindLocalBit);
        }
        case DateTimeKind::Unspecified:
            break;
    }
    return _ticks;
}

// Reverses ToBinary. Local data is shown in the zone in force on the reading device, so its
// wall-clock time may differ from the one saved.
bool DateTime::TryFromBinary(std::int64_t data, DateTime& out) {
    if ((static_cast<std::uint64_t>(data) & KindLocalBit) == 0) {
        std::int64_t ticks = data & TicksMask;
        if (ticks > MaxTicks) {
            return false;
        }
        out = DateTime(ticks, (data & KindUtcBit) != 0 ? DateTimeKind::Utc : DateTimeKind::Unspecified);
        return true;
    }
    std::int64_t utc = data & TicksMask;
    // Undoes the wrap of UTC ticks that fell before the start of the range.
    if (utc > KindUtcBit - TicksPerDay) {
        utc -= KindUtcBit;
    }
    // The lookup takes clamped ticks, but the sum uses the unclamped ones: minus one hour plus an
    // offset of two hours gives back 01:00.
    std::int64_t offset = OffsetAtUtc(Clamp(utc));
    std::int64_t local = utc + offset * TicksPerSecond;
    if (local < 0 || local > MaxTicks) {
        return false;
    }
    out = DateTime(local, DateTimeKind::Local);
    return true;
}

bool DateTime::TryAddTicks(std::int64_t ticks, DateTime& out) const {
    // Compares against the room left instead of adding first, so a huge ticks value cannot
    // overflow. From 5 ticks, adding -5 gives 0 and adding -6 is refused.
    if ((ticks > 0 && ticks > MaxTicks - _ticks) || (ticks < 0 && ticks < -_ticks)) {
        return false;
    }
    out = DateTime(_ticks + ticks, _kind);
    return true;
}

}  // namespace app
