/*
 * Drives a collection's periodic reset from a saved time and the clock. Activate has to come
 * before Tick, since it sets the collection id and loads or creates the last reset time from which
 * the next trigger follows. Tick compares the clock with that trigger and hands over to
 * ResetTimer, which reschedules, raises Reset and saves. Derived classes supply the two trigger
 * calculations.
 */
#include "quests/library/timer/BaseQuestTimerStrategy.h"

#include "app/info/IDateTimeProvider.h"
#include "app/time/DateTimeExtensions.h"
#include "platform/core/Log.h"
#include "platform/store/ISettingsStore.h"

namespace Dravik::Quests::Timer {

BaseQuestTimerStrategy::BaseQuestTimerStrategy(platform::ISettingsStore& store,
                                               const AppInfo::IDateTimeProvider& clock)
    : _store(store), _clock(clock) {}

std::string BaseQuestTimerStrategy::LastResetKey(const std::string& questTypeId) {
    return std::string(quest_last_reset_timer) + questTypeId;
}

void BaseQuestTimerStrategy::Activate(const std::string& questTypeId) {
    _questTypeId = questTypeId;
    const app::DateTime now = _clock.Now();
    const std::string key = LastResetKey(questTypeId);
    // Stands when the store has no key: a collection seen for the first time counts its period
    // from now and is not reset at once.
    _lastResetTime = now;
    _resetPending = false;
    if (_store.HasKey(key)) {
        const std::string text = _store.GetString(key);
        if (!app::DateTimeExtensions::TryParseFromSerializableString(text, _lastResetTime)) {
            platform::Log::Error(
                "BaseQuestTimerStrategy", "Activate",
                "'" + key + "' holds '" + text + "', which is no saved time; the collection resets now");
            _lastResetTime = now;
            // Needed because the next trigger, derived from now, lies ahead, so the time
            // comparison in Tick would not reset the collection.
            _resetPending = true;
        }
    }
    SaveLastResetTime();
    // Derived from the saved time, not from now, so missed triggers show as due. With a daily
    // 05:00 trigger, a last reset on Monday at 10:00 gives Tuesday 05:00; opened on Thursday at
    // noon, the first tick resets once and schedules Friday 05:00.
    _nextTriggerTime = GetNextTriggerTime(_lastResetTime);
    _previousTriggerTime = GetPreviousTriggerTime(now);
}

void BaseQuestTimerStrategy::Tick() {
    if (_resetPending || _clock.Now() >= _nextTriggerTime) {
        ResetTimer();
    }
}

void BaseQuestTimerStrategy::InvokeResetTimerEvent() {
    // Raises the event alone; trigger times and the saved time stay unchanged.
    Reset.Invoke(_questTypeId);
}

int BaseQuestTimerStrategy::GetElapsedTimeFromLastReset() const {
    // Whole seconds, with the fraction cut off: 90.7 seconds give 90.
    return static_cast<int>((_clock.Now().Ticks() - _lastResetTime.Ticks()) / app::DateTime::TicksPerSecond);
}

TimeSpan BaseQuestTimerStrategy::GetEstimationTime() const {
    // Negative between the trigger moment and the tick that handles it.
    return TimeSpan(_nextTriggerTime.Ticks() - _clock.Now().Ticks());
}

void BaseQuestTimerStrategy::ResetTimer() {
    const app::DateTime now = _clock.Now();
    _resetPending = false;
    // Both trigger times move on before Reset, so the handlers, which reconnect the quests, count
    // from the period that has begun and a second tick finds nothing due.
    _nextTriggerTime = GetNextTriggerTime(now);
    _previousTriggerTime = GetPreviousTriggerTime(now);
    Reset.Invoke(_questTypeId);
    // Until the handlers return, the store also keeps the earlier time.
    _lastResetTime = now;
    SaveLastResetTime();
}

void BaseQuestTimerStrategy::SaveLastResetTime() {
    _store.SetString(LastResetKey(_questTypeId),
                     app::DateTimeExtensions::ToSerializableString(_lastResetTime));
    _store.Save();
}

app::DateTime BaseQuestTimerStrategy::AtTimeOfDay(const app::DateTime& dateTime, TimeSpan timeOfDay) {
    // Removing the remainder of a day leaves midnight of the same date.
    const std::int64_t date = dateTime.Ticks() - dateTime.Ticks() % app::DateTime::TicksPerDay;
    return app::DateTime(date + timeOfDay.count(), dateTime.Kind());
}

app::DateTime BaseQuestTimerStrategy::AddDays(const app::DateTime& dateTime, int days) {
    app::DateTime moved;
    // A move beyond the representable range is clamped to the end it was heading for.
    if (!dateTime.TryAddTicks(static_cast<std::int64_t>(days) * app::DateTime::TicksPerDay, moved)) {
        return days < 0 ? app::DateTime::MinValue() : app::DateTime::MaxValue();
    }
    return moved;
}

// Day 0 gives (0 + 1) % 7 = 1, Monday; day 6 gives 0, Sunday.
int BaseQuestTimerStrategy::DayOfWeekOf(const app::DateTime& dateTime) {
    // 0001-01-01 was a Monday.
    return static_cast<int>((dateTime.Ticks() / app::DateTime::TicksPerDay + 1) % 7);
}

}  // namespace Dravik::Quests::Timer
