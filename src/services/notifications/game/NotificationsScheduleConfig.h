// When the planner may place notifications: a timetable of weeks (counted from the day the player
// leaves) and the jitter half-width in minutes. Loaded from assets/configs/notifications_schedule.json:
//   {"timeOffsetInMinutes": 20,
//    "timeData": {"weeks": [{"days": [{"dayOfWeek": [1, 2], "times": [{"hours": 12, "minutes": 30}]}]}]}}
// A weekday outside 0-6, an hour outside 0-23, a minute outside 0-59 or a negative offset is logged
// with the file and skipped (the offset keeps its default 0); unknown keys are logged.
#pragma once

#include <filesystem>
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "services/notifications/game/NotificationTime.h"

namespace Dravik::Notifications {

struct NotificationsScheduleConfig {
    NotificationTime::MonthData TimeData;
    int TimeOffsetInMinutes = 0;

    // Reads record into out; false when a value was refused (each one is logged).
    static bool Load(const nlohmann::json& record, const std::string& source,
                     NotificationsScheduleConfig& out);
    static bool TryLoadShipped(const std::filesystem::path& assetsRoot, NotificationsScheduleConfig& out);
};

}  // namespace Dravik::Notifications
