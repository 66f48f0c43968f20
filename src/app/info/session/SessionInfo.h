// The player's sessions and play days, saved as JSON with these field names. Times are packed
// date-times of local time (see app::DateTime::ToBinary); the properties convert them.
#pragma once

#include <cstdint>
#include <string>

#include <nlohmann/json.hpp>

#include "app/time/DateTime.h"

namespace Dravik::AppInfo {

struct SessionInfo {
    std::string FirstAppVersion;
    std::int32_t SessionCount = 0;
    std::int32_t DayNumber = 0;
    std::int64_t _firstSessionTime = 0;
    std::int64_t _startSessionTime = 0;
    std::int64_t _pauseSessionTime = 0;
    std::int64_t _lastSessionDay = 0;

    [[nodiscard]] app::DateTime FirstSessionTime() const { return Unpack(_firstSessionTime); }
    [[nodiscard]] app::DateTime StartSessionTime() const { return Unpack(_startSessionTime); }
    [[nodiscard]] app::DateTime PauseSessionTime() const { return Unpack(_pauseSessionTime); }
    [[nodiscard]] app::DateTime LastSessionDay() const { return Unpack(_lastSessionDay); }
    void SetFirstSessionTime(const app::DateTime& time) { _firstSessionTime = time.ToBinary(); }
    void SetStartSessionTime(const app::DateTime& time) { _startSessionTime = time.ToBinary(); }
    void SetPauseSessionTime(const app::DateTime& time) { _pauseSessionTime = time.ToBinary(); }
    void SetLastSessionDay(const app::DateTime& day) { _lastSessionDay = day.ToBinary(); }
    [[nodiscard]] bool IsFirstSession() const { return SessionCount == 1; }

    // A packed value that does not unpack reads as the minimum date-time.
    [[nodiscard]] static app::DateTime Unpack(std::int64_t packed);

    NLOHMANN_DEFINE_TYPE_INTRUSIVE(SessionInfo, FirstAppVersion, SessionCount, DayNumber, _firstSessionTime,
                                   _startSessionTime, _pauseSessionTime, _lastSessionDay)
};

}  // namespace Dravik::AppInfo
