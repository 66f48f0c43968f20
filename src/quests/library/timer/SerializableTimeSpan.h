// A time span as four whole fields, for configs.
#pragma once

#include <string>

#include "quests/library/timer/QuestTimeSpan.h"

namespace Dravik::Quests::Timer {

struct SerializableTimeSpan {
    int Days = 0;
    int Hours = 0;
    int Minutes = 0;
    int Seconds = 0;

    [[nodiscard]] TimeSpan ToTimeSpan() const {
        return std::chrono::days(Days) + std::chrono::hours(Hours) + std::chrono::minutes(Minutes) +
               std::chrono::seconds(Seconds);
    }
    // The span's whole days and its hour, minute and second components; fractions dropped.
    [[nodiscard]] static SerializableTimeSpan FromTimeSpan(TimeSpan span) {
        const auto seconds = std::chrono::duration_cast<std::chrono::seconds>(span).count();
        return {static_cast<int>(seconds / 86'400), static_cast<int>(seconds / 3600 % 24),
                static_cast<int>(seconds / 60 % 60), static_cast<int>(seconds % 60)};
    }
};

// A text of the countdown label and the remaining time from which it applies.
class TimeLocalizationEntity {
public:
    TimeLocalizationEntity(SerializableTimeSpan threshold, std::string localizedString)
        : _threshold(threshold), _localizedString(std::move(localizedString)) {}

    [[nodiscard]] TimeSpan Threshold() const { return _threshold.ToTimeSpan(); }
    // The term of the text.
    [[nodiscard]] const std::string& LocalizedString() const { return _localizedString; }

private:
    SerializableTimeSpan _threshold;
    std::string _localizedString;
};

}  // namespace Dravik::Quests::Timer
