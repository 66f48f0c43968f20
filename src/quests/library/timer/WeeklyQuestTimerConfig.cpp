/*
 * Checks the weekly trigger time with the daily config's parser, so both kinds share one time
 * format.
 */
#include "quests/library/timer/WeeklyQuestTimerConfig.h"

#include "quests/library/timer/DailyQuestTimerConfig.h"

namespace Dravik::Quests::Timer {

bool WeeklyQuestTimerConfig::IsCorrectTimeFormat() const {
    TimeSpan timeOfDay{};
    return DailyQuestTimerConfig::TryParseTimeOfDay(_triggerTime, timeOfDay);
}

}  // namespace Dravik::Quests::Timer
