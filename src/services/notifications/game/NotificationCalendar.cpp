/*
 * Works directly on tick counts from 0001-01-01, so dates and weekdays come from dividing by the
 * ticks of a day, and both kinds of move share one clamping helper.
 */
#include "services/notifications/game/NotificationCalendar.h"

#include <cstdint>

namespace Dravik::Notifications {
namespace {

constexpr std::int64_t TicksPerMinute = app::DateTime::TicksPerSecond * 60;

app::DateTime AddTicksClamped(const app::DateTime& moment, std::int64_t ticks) {
    app::DateTime moved = moment;
    if (!moment.TryAddTicks(ticks, moved)) {
        // The sign of ticks tells which end of the range was passed.
        return ticks < 0 ? app::DateTime(0, moment.Kind())
                         : app::DateTime(app::DateTime::MaxTicks, moment.Kind());
    }
    return moved;
}

}  // namespace

app::DateTime NotificationCalendar::Date(const app::DateTime& moment) {
    return app::DateTime(moment.Ticks() - moment.Ticks() % app::DateTime::TicksPerDay, moment.Kind());
}

// Day 0 gives (0 + 1) % 7 = 1, and day 6 gives 7 % 7 = 0, a Sunday.
int NotificationCalendar::DayOfWeek(const app::DateTime& moment) {
    // Day 0 of the calendar, 0001-01-01, was a Monday.
    return static_cast<int>((moment.Ticks() / app::DateTime::TicksPerDay + 1) % 7);
}

int NotificationCalendar::DayOfYear(const app::DateTime& moment) {
    const app::DateTime newYear = app::DateTime::FromParts(moment.Year(), 1, 1);
    // Noon on 1 February is 31.5 days after new year; the division cuts this to 31, and adding 1
    // gives day 32.
    return static_cast<int>((moment.Ticks() - newYear.Ticks()) / app::DateTime::TicksPerDay) + 1;
}

app::DateTime NotificationCalendar::AddDays(const app::DateTime& moment, int days) {
    return AddTicksClamped(moment, static_cast<std::int64_t>(days) * app::DateTime::TicksPerDay);
}

app::DateTime NotificationCalendar::AddMinutes(const app::DateTime& moment, int minutes) {
    return AddTicksClamped(moment, static_cast<std::int64_t>(minutes) * TicksPerMinute);
}

}  // namespace Dravik::Notifications
