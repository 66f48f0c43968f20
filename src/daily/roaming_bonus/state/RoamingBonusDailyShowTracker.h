// How many shows started on the current local day ("roaming_bonus.daily_shown_count", with the
// moment it last changed in "roaming_bonus.last_shown_date"). At initialisation and on every frame
// a saved date of an earlier calendar day resets the count to 0 and the date to today's midnight.
// Every change is committed at once. Main thread only.
#pragma once

#include "app/time/DateTime.h"
#include "platform/di/Hooks.h"
#include "platform/di/Inject.h"

namespace platform {
class ISettingsStore;
}
namespace Dravik::AppInfo {
class IDateTimeProvider;
}

namespace brevok::RoamingBonus {

class RoamingBonusDailyShowTracker final : public platform::di::IInitializable,
                                           public platform::di::ITickable {
public:
    static constexpr std::string_view LastShownDateKey = "last_shown_date";
    static constexpr std::string_view DailyShownCountKey = "daily_shown_count";

    using Interfaces = platform::di::Interfaces<platform::di::IInitializable, platform::di::ITickable>;
    using Inject = platform::di::Inject<platform::ISettingsStore&, const Dravik::AppInfo::IDateTimeProvider&>;
    RoamingBonusDailyShowTracker(platform::ISettingsStore& store,
                                 const Dravik::AppInfo::IDateTimeProvider& dateTime);
    RoamingBonusDailyShowTracker(const RoamingBonusDailyShowTracker&) = delete;
    RoamingBonusDailyShowTracker& operator=(const RoamingBonusDailyShowTracker&) = delete;

    void Initialize() override;
    void Tick() override;

    [[nodiscard]] int DailyShownCount() const { return _dailyShownCount; }
    // One more show today, dated now.
    void Increment();
    // Count 0, date the minimum date-time.
    void Clear();

private:
    void ResetIfNewDay();
    void Save();

    platform::ISettingsStore& _store;
    const Dravik::AppInfo::IDateTimeProvider& _dateTime;
    app::DateTime _lastShownDate;
    int _dailyShownCount = 0;
};

}  // namespace brevok::RoamingBonus
