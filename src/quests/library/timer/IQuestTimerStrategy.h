// The reset timer of one active collection. All times are local clock readings.
#pragma once

#include <string>

#include "app/time/DateTime.h"
#include "platform/core/Event.h"
#include "quests/library/timer/QuestTimeSpan.h"

namespace Dravik::Quests::Timer {

class IQuestTimerStrategy {
public:
    virtual ~IQuestTimerStrategy() = default;

    // Loads the collection's last reset time (written back at once) and derives the trigger times.
    virtual void Activate(const std::string& questTypeId) = 0;
    virtual void Deactivate() = 0;
    // Resets the collection when its next trigger time has come.
    virtual void Tick() = 0;
    // Raises Reset without changing any time (the developer page).
    virtual void InvokeResetTimerEvent() = 0;
    // Whole seconds since the last reset.
    [[nodiscard]] virtual int GetElapsedTimeFromLastReset() const = 0;
    // The time left to the next trigger; negative while a due reset waits for its tick.
    [[nodiscard]] virtual TimeSpan GetEstimationTime() const = 0;
    [[nodiscard]] virtual app::DateTime PreviousTriggerTime() const = 0;
    [[nodiscard]] virtual app::DateTime NextTriggerTime() const = 0;

    // The collection id; raised once per reset.
    platform::Event<const std::string&> Reset;
};

}  // namespace Dravik::Quests::Timer
