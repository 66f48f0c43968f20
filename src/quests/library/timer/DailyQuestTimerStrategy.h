// A timer whose trigger moment is the configured time of day, every day.
#pragma once

#include <memory>

#include "quests/library/timer/BaseQuestTimerStrategy.h"
#include "quests/library/timer/DailyQuestTimerConfig.h"

namespace Dravik::Quests::Timer {

class DailyQuestTimerStrategy final : public BaseQuestTimerStrategy {
public:
    DailyQuestTimerStrategy(std::shared_ptr<const DailyQuestTimerConfig> config,
                            platform::ISettingsStore& store, const AppInfo::IDateTimeProvider& clock);

    [[nodiscard]] const DailyQuestTimerConfig& Config() const { return *_config; }

protected:
    // The date of last at the time of day, or a day later when that is not later than last.
    // Throws app::DateTimeFormatError when the trigger time does not parse.
    [[nodiscard]] app::DateTime GetNextTriggerTime(const app::DateTime& last) const override;
    // Today's trigger moment, even when it is still ahead.
    [[nodiscard]] app::DateTime GetPreviousTriggerTime(const app::DateTime& now) const override;

private:
    std::shared_ptr<const DailyQuestTimerConfig> _config;
};

}  // namespace Dravik::Quests::Timer
