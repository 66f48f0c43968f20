// A timer whose trigger moment is the configured weekday at the configured time of day.
#pragma once

#include <memory>

#include "quests/library/timer/BaseQuestTimerStrategy.h"
#include "quests/library/timer/WeeklyQuestTimerConfig.h"

namespace Dravik::Quests::Timer {

class WeeklyQuestTimerStrategy final : public BaseQuestTimerStrategy {
public:
    WeeklyQuestTimerStrategy(std::shared_ptr<const WeeklyQuestTimerConfig> config,
                             platform::ISettingsStore& store, const AppInfo::IDateTimeProvider& clock);

    [[nodiscard]] const WeeklyQuestTimerConfig& Config() const { return *_config; }

protected:
    // From the date of last at the time, forward to the weekday; seven days on when that is not
    // later than last. Throws app::DateTimeFormatError when the trigger time does not parse.
    [[nodiscard]] app::DateTime GetNextTriggerTime(const app::DateTime& last) const override;
    // From the date of now at the time, back to the weekday (today itself on that weekday).
    [[nodiscard]] app::DateTime GetPreviousTriggerTime(const app::DateTime& now) const override;

private:
    std::shared_ptr<const WeeklyQuestTimerConfig> _config;
};

}  // namespace Dravik::Quests::Timer
