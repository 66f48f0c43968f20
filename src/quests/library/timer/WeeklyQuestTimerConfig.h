// A collection that resets once a week, at a weekday (Sunday 0 ... Saturday 6) and a local time of
// day written as in DailyQuestTimerConfig.
#pragma once

#include <string>

#include "quests/library/timer/BaseQuestTimerConfig.h"

namespace Dravik::Quests::Timer {

enum class DayOfWeek {
    Sunday = 0,
    Monday = 1,
    Tuesday = 2,
    Wednesday = 3,
    Thursday = 4,
    Friday = 5,
    Saturday = 6
};

class WeeklyQuestTimerConfig final : public BaseQuestTimerConfig {
public:
    WeeklyQuestTimerConfig() = default;
    WeeklyQuestTimerConfig(DayOfWeek triggerDay, std::string triggerTime)
        : _triggerDay(triggerDay), _triggerTime(std::move(triggerTime)) {}

    [[nodiscard]] DayOfWeek TriggerDay() const { return _triggerDay; }
    [[nodiscard]] const std::string& TriggerTime() const { return _triggerTime; }
    // True when TriggerTime is in the format.
    [[nodiscard]] bool IsCorrectTimeFormat() const;

private:
    DayOfWeek _triggerDay = DayOfWeek::Monday;
    std::string _triggerTime = "00:00:00";
};

}  // namespace Dravik::Quests::Timer
