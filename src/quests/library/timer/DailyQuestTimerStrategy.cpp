/*
 * Works out daily trigger moments by placing the configured time of day on the date of a given
 * moment. The trigger time is parsed on each call, so a malformed one throws here, not in the
 * constructor.
 */
#include "quests/library/timer/DailyQuestTimerStrategy.h"

namespace Dravik::Quests::Timer {

DailyQuestTimerStrategy::DailyQuestTimerStrategy(std::shared_ptr<const DailyQuestTimerConfig> config,
                                                 platform::ISettingsStore& store,
                                                 const AppInfo::IDateTimeProvider& clock)
    : BaseQuestTimerStrategy(store, clock), _config(std::move(config)) {}

app::DateTime DailyQuestTimerStrategy::GetNextTriggerTime(const app::DateTime& last) const {
    const app::DateTime trigger =
        AtTimeOfDay(last, DailyQuestTimerConfig::ParseTimeOfDay(_config->TriggerTime()));
    // Strictly later than last: with 06:00 configured, 05:00 gives 06:00 the same day, but 06:00
    // exactly gives the next day.
    return trigger > last ? trigger : AddDays(trigger, 1);
}

app::DateTime DailyQuestTimerStrategy::GetPreviousTriggerTime(const app::DateTime& now) const {
    return AtTimeOfDay(now, DailyQuestTimerConfig::ParseTimeOfDay(_config->TriggerTime()));
}

}  // namespace Dravik::Quests::Timer
