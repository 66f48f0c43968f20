// A collection that resets once a day at a local time of day, written "hh:mm:ss" (hours 00-23).
#pragma once

#include <string>
#include <string_view>

#include "quests/library/timer/BaseQuestTimerConfig.h"
#include "quests/library/timer/QuestTimeSpan.h"

namespace Dravik::Quests::Timer {

class DailyQuestTimerConfig final : public BaseQuestTimerConfig {
public:
    static constexpr std::string_view TARGET_TIME_FORMAT = "hh\\:mm\\:ss";

    DailyQuestTimerConfig() = default;
    explicit DailyQuestTimerConfig(std::string triggerTime) : _triggerTime(std::move(triggerTime)) {}

    [[nodiscard]] const std::string& TriggerTime() const { return _triggerTime; }
    // True when TriggerTime is in the format.
    [[nodiscard]] bool IsCorrectTimeFormat() const;

    // The time of day of text in the format; false (out unchanged) for any other text.
    [[nodiscard]] static bool TryParseTimeOfDay(std::string_view text, TimeSpan& out);
    // As TryParseTimeOfDay; throws app::DateTimeFormatError naming the text when it does not parse.
    [[nodiscard]] static TimeSpan ParseTimeOfDay(std::string_view text);

private:
    std::string _triggerTime = "00:00:00";
};

}  // namespace Dravik::Quests::Timer
