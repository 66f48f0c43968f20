/*
 * Keeps the time left as one tick count and derives every displayed part from it by integer
 * division, which drops the unfinished unit.
 */
#include "economy/store/ui/CountdownSpan.h"

#include <algorithm>

namespace brevok::Store {
namespace {

constexpr std::int64_t SecondsPerMinute = 60;
constexpr std::int64_t SecondsPerHour = 3600;

}  // namespace

CountdownSpan CountdownSpan::Until(const app::DateTime& end, const app::DateTime& now) {
    return CountdownSpan{std::max<std::int64_t>(end.Ticks() - now.Ticks(), 0)};
}

double CountdownSpan::TotalSeconds() const {
    return static_cast<double>(Ticks) / static_cast<double>(app::DateTime::TicksPerSecond);
}

std::int64_t CountdownSpan::WholeDays() const {
    return Ticks / app::DateTime::TicksPerDay;
}

std::int64_t CountdownSpan::WholeHours() const {
    return Ticks / (app::DateTime::TicksPerSecond * SecondsPerHour);
}

std::int64_t CountdownSpan::WholeMinutes() const {
    return Ticks / (app::DateTime::TicksPerSecond * SecondsPerMinute);
}

// For 90,061 seconds left, WholeHours gives 25 and WholeDays 1, while the components read 1 hour,
// 1 minute and 1 second.
int CountdownSpan::Hours() const {
    return static_cast<int>(WholeHours() % 24);
}

int CountdownSpan::Minutes() const {
    return static_cast<int>(WholeMinutes() % SecondsPerMinute);
}

int CountdownSpan::Seconds() const {
    return static_cast<int>((Ticks / app::DateTime::TicksPerSecond) % SecondsPerMinute);
}

// Compares exact fractions, not displayed digits: after a text written at 10.0 seconds, 9.4 waits,
// 9.0 is due, and 10.5 is due at once.
bool CountdownSpan::IsDue(double lastShownSeconds, bool forced) const {
    const double seconds = TotalSeconds();
    return forced || seconds > lastShownSeconds || lastShownSeconds - seconds >= 1.0;
}

}  // namespace brevok::Store
