/*
 * Finds weekly trigger moments by setting the configured time on a given date, then stepping a day
 * at a time to the configured weekday.
 */
#include "quests/library/timer/WeeklyQuestTimerStrategy.h"

#include "quests/library/timer/DailyQuestTimerConfig.h"

namespace Dravik::Quests::Timer {

WeeklyQuestTimerStrategy::WeeklyQuestTimerStrategy(std::shared_ptr<const WeeklyQuestTimerConfig> config,
                                                   platform::ISettingsStore& store,
                                                   const AppInfo::IDateTimeProvider& clock)
    : BaseQuestTimerStrategy(store, clock), _config(std::move(config)) {}

app::DateTime WeeklyQuestTimerStrategy::GetNextTriggerTime(const app::DateTime& last) const {
    app::DateTime trigger = AtTimeOfDay(last, DailyQuestTimerConfig::ParseTimeOfDay(_config->TriggerTime()));
    const int day = static_cast<int>(_config->TriggerDay());
    // Takes at most six steps. For Monday 06:00, a last reset on Wednesday 08:00 moves five days
    // on.
    while (DayOfWeekOf(trigger) != day) {
        trigger = AddDays(trigger, 1);
    }
    // A stepped trigger lies on a later date already; the extra week applies when last falls on
    // the trigger day, at or after the trigger time.
    return trigger > last ? trigger : AddDays(trigger, 7);
}

app::DateTime WeeklyQuestTimerStrategy::GetPreviousTriggerTime(const app::DateTime& now) const {
    app::DateTime trigger = AtTimeOfDay(now, DailyQuestTimerConfig::ParseTimeOfDay(_config->TriggerTime()));
    const int day = static_cast<int>(_config->TriggerDay());
    // Steps backward here: from a Wednesday, a Monday trigger is two days earlier.
    while (DayOfWeekOf(trigger) != day) {
        trigger = AddDays(trigger, -1);
    }
    return trigger;
}

}  // namespace Dravik::Quests::Timer
