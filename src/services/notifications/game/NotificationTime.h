// The weekly timetable's records: weeks of days, each day a set of weekdays with the times of day
// a notification may be planned at. Plain values.
#pragma once

#include <vector>

namespace Dravik::Notifications {

struct NotificationTime {
    struct TimeData {
        int Hours = 0;
        int Minutes = 0;
    };

    struct DayData {
        // Sunday 0 to Saturday 6.
        std::vector<int> DayOfWeek;
        std::vector<TimeData> Times;
    };

    struct WeekData {
        std::vector<DayData> Days;

        // The first day whose weekdays hold weekday; false when none does.
        [[nodiscard]] bool TryGetDayData(int weekday, const DayData*& out) const {
            for (const DayData& day : Days) {
                for (int listed : day.DayOfWeek) {
                    if (listed == weekday) {
                        out = &day;
                        return true;
                    }
                }
            }
            return false;
        }
    };

    struct MonthData {
        std::vector<WeekData> Weeks;
    };
};

}  // namespace Dravik::Notifications
