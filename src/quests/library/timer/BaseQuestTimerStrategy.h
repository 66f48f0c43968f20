// The bookkeeping every reset timer shares: the saved last reset time under
// "quest_last_reset_timer_" + collection id, the next and previous trigger times derived from it
// and the clock, and the reset on the tick that reaches the next trigger. A concrete timer only
// says where its trigger moments fall.
//
// One reset per trigger moment: a reset schedules the first trigger after now, so a trigger that
// passed while the app was closed, however many, resets the collection once, on the first tick.
// The previous trigger time moves on before Reset is raised, so the quests that subscribe again
// inside Reset see the period that has begun; the last reset time still reads as before the reset
// until Reset's handlers have run. A saved time that does not parse is logged with its key and
// counts as missing (now, written back), and the collection resets on the first tick, since its
// saved progress belongs to an unknown period.
#pragma once

#include <string>

#include "app/time/DateTime.h"
#include "quests/library/timer/IQuestTimerStrategy.h"

namespace platform {
class ISettingsStore;
}
namespace Dravik::AppInfo {
class IDateTimeProvider;
}

namespace Dravik::Quests::Timer {

class BaseQuestTimerStrategy : public IQuestTimerStrategy {
public:
    static constexpr const char* quest_last_reset_timer = "quest_last_reset_timer_";

    BaseQuestTimerStrategy(platform::ISettingsStore& store, const AppInfo::IDateTimeProvider& clock);
    BaseQuestTimerStrategy(const BaseQuestTimerStrategy&) = delete;
    BaseQuestTimerStrategy& operator=(const BaseQuestTimerStrategy&) = delete;

    void Activate(const std::string& questTypeId) override;
    void Deactivate() override {}
    void Tick() override;
    void InvokeResetTimerEvent() override;
    [[nodiscard]] int GetElapsedTimeFromLastReset() const override;
    [[nodiscard]] TimeSpan GetEstimationTime() const override;
    [[nodiscard]] app::DateTime PreviousTriggerTime() const override { return _previousTriggerTime; }
    [[nodiscard]] app::DateTime NextTriggerTime() const override { return _nextTriggerTime; }

    // The key of a collection's saved last reset time.
    [[nodiscard]] static std::string LastResetKey(const std::string& questTypeId);

protected:
    // The first trigger moment later than last.
    [[nodiscard]] virtual app::DateTime GetNextTriggerTime(const app::DateTime& last) const = 0;
    // The trigger moment of the period that holds now (it may still lie ahead today).
    [[nodiscard]] virtual app::DateTime GetPreviousTriggerTime(const app::DateTime& now) const = 0;

    // The date of dateTime at timeOfDay (local readings, no zone change).
    [[nodiscard]] static app::DateTime AtTimeOfDay(const app::DateTime& dateTime, TimeSpan timeOfDay);
    // dateTime moved by whole days.
    [[nodiscard]] static app::DateTime AddDays(const app::DateTime& dateTime, int days);
    // Sunday 0 ... Saturday 6.
    [[nodiscard]] static int DayOfWeekOf(const app::DateTime& dateTime);

private:
    void ResetTimer();
    void SaveLastResetTime();

    platform::ISettingsStore& _store;
    const AppInfo::IDateTimeProvider& _clock;
    std::string _questTypeId;
    app::DateTime _nextTriggerTime;
    app::DateTime _previousTriggerTime;
    app::DateTime _lastResetTime;
    // Set when the saved time was unreadable: the first tick resets the collection.
    bool _resetPending = false;
};

}  // namespace Dravik::Quests::Timer
