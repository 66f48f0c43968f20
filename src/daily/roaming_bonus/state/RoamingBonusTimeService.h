// When the drone may come next. It keeps the start of the last show
// ("roaming_bonus.last_start_show_time") and the end of the last show that ended normally
// ("roaming_bonus.last_shown_time"). The cooldown counts from the start point: the end when it is
// later than the start, else the start plus the time on screen (a cut-off show counts as having
// lasted its full time). A start point later than now (the device clock was set back) reads as now,
// so no wait is longer than the longest cooldown. Every change is committed at once. Main thread
// only.
#pragma once

#include "app/time/DateTime.h"
#include "platform/async/CancellationToken.h"
#include "platform/async/Task.h"
#include "platform/di/Inject.h"

namespace platform {
class ISettingsStore;
}
namespace Dravik::AppInfo {
class IDateTimeProvider;
}

namespace brevok::RoamingBonus {

class RoamingBonusCommonDataConfig;

class RoamingBonusTimeService {
public:
    static constexpr std::string_view LastStartShowTimeKey = "last_start_show_time";
    static constexpr std::string_view LastShownTimeKey = "last_shown_time";

    using Inject = platform::di::Inject<platform::ISettingsStore&, const Dravik::AppInfo::IDateTimeProvider&,
                                        const RoamingBonusCommonDataConfig&>;
    RoamingBonusTimeService(platform::ISettingsStore& store,
                            const Dravik::AppInfo::IDateTimeProvider& dateTime,
                            const RoamingBonusCommonDataConfig& config);
    RoamingBonusTimeService(const RoamingBonusTimeService&) = delete;
    RoamingBonusTimeService& operator=(const RoamingBonusTimeService&) = delete;

    [[nodiscard]] const app::DateTime& LastStartShowTime() const { return _lastStartShowTime; }
    [[nodiscard]] const app::DateTime& LastShownTime() const { return _lastShownTime; }
    // The show starts now.
    void SetCurrentTimeAsLastShowTime();
    // The show ended now.
    void SetCurrentTimeAsShownTime();
    // The start point plus a cooldown drawn anew in whole seconds, from the minimum up to but not
    // including the maximum (equal bounds give the minimum).
    [[nodiscard]] app::DateTime GetNextShowTime() const;
    // Where the cooldown counts from, never later than now.
    [[nodiscard]] app::DateTime GetStartTimePoint() const;
    // Waits in scaled frame time until the next show time; ends at once when it has passed.
    // Canceled by token.
    platform::Task<void> WaitForCooldown(platform::CancellationToken token);
    // Both times back to the minimum date-time.
    void Clear();

private:
    void Save();

    platform::ISettingsStore& _store;
    const Dravik::AppInfo::IDateTimeProvider& _dateTime;
    const RoamingBonusCommonDataConfig& _config;
    app::DateTime _lastStartShowTime;
    app::DateTime _lastShownTime;
};

}  // namespace brevok::RoamingBonus
