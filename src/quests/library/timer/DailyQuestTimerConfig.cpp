/*
 * Turns an "hh:mm:ss" text into a time of day by fixed character positions, refusing anything
 * else. The throwing parser and the format check both go through TryParseTimeOfDay, so they accept
 * exactly the same texts.
 */
#include "quests/library/timer/DailyQuestTimerConfig.h"

#include "app/time/DateTimeExtensions.h"

namespace Dravik::Quests::Timer {

namespace {

// Reads text[at] and text[at + 1] without a bounds check, so the caller must have checked the
// length first.
bool TwoDigits(std::string_view text, std::size_t at, int max, int& out) {
    const char a = text[at];
    const char b = text[at + 1];
    if (a < '0' || a > '9' || b < '0' || b > '9') {
        return false;
    }
    out = (a - '0') * 10 + (b - '0');
    return out <= max;
}

}  // namespace

bool DailyQuestTimerConfig::TryParseTimeOfDay(std::string_view text, TimeSpan& out) {
    int hours = 0;
    int minutes = 0;
    int seconds = 0;
    // The length test comes first because it makes the later indexing valid. "07:30:00" gives
    // 27000 seconds, while "7:30:00" fails on length and "24:00:00" on the hour limit.
    if (text.size() != 8 || text[2] != ':' || text[5] != ':' || !TwoDigits(text, 0, 23, hours) ||
        !TwoDigits(text, 3, 59, minutes) || !TwoDigits(text, 6, 59, seconds)) {
        return false;
    }
    out = std::chrono::hours(hours) + std::chrono::minutes(minutes) + std::chrono::seconds(seconds);
    return true;
}

TimeSpan DailyQuestTimerConfig::ParseTimeOfDay(std::string_view text) {
    TimeSpan timeOfDay{};
    if (!TryParseTimeOfDay(text, timeOfDay)) {
        throw app::DateTimeFormatError("the trigger time '" + std::string(text) +
                                       "' is not in the format hh:mm:ss");
    }
    return timeOfDay;
}

bool DailyQuestTimerConfig::IsCorrectTimeFormat() const {
    TimeSpan timeOfDay{};
    return TryParseTimeOfDay(_triggerTime, timeOfDay);
}

}  // namespace Dravik::Quests::Timer
