// The calendar arithmetic the planner and its groups need on local date-times: the date of a
// moment, its weekday and day of the year, and moves by whole days or minutes. The kind is kept;
// fields are wall-clock fields, so a day later is the same time of day whatever the zone does.
// A move past either end of the date range clamps to it. Any thread.
#pragma once

#include "app/time/DateTime.h"

namespace Dravik::Notifications {

class NotificationCalendar {
public:
    // Midnight of the moment's day.
    [[nodiscard]] static app::DateTime Date(const app::DateTime& moment);
    // Sunday 0 to Saturday 6.
    [[nodiscard]] static int DayOfWeek(const app::DateTime& moment);
    // 1 for the first of January.
    [[nodiscard]] static int DayOfYear(const app::DateTime& moment);
    [[nodiscard]] static app::DateTime AddDays(const app::DateTime& moment, int days);
    [[nodiscard]] static app::DateTime AddMinutes(const app::DateTime& moment, int minutes);
};

}  // namespace Dravik::Notifications
