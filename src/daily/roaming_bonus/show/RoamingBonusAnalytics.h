// Reports each step of a show as "meta_progression" with id and type "rmo": the action, the day's
// show count (the current show included) and the whole seconds since the show started.
#pragma once

#include <string_view>

#include "app/time/DateTime.h"
#include "platform/di/Inject.h"

namespace Dravik::Analytics {
class MetaProgressionAnalytics;
}
namespace Dravik::AppInfo {
class IDateTimeProvider;
}

namespace brevok::RoamingBonus {

class RoamingBonusDailyShowTracker;
class RoamingBonusTimeService;

// Keeps no state of its own: the count and the start time are read from the tracker and the time
// service at each report, so a show must be dated and counted before its first step is reported.
class RoamingBonusAnalytics {
public:
    static constexpr std::string_view Id = "rmo";

    using Inject = platform::di::Inject<Dravik::Analytics::MetaProgressionAnalytics&,
                                        const RoamingBonusDailyShowTracker&, const RoamingBonusTimeService&,
                                        const Dravik::AppInfo::IDateTimeProvider&>;
    RoamingBonusAnalytics(Dravik::Analytics::MetaProgressionAnalytics& analytics,
                          const RoamingBonusDailyShowTracker& tracker, const RoamingBonusTimeService& time,
                          const Dravik::AppInfo::IDateTimeProvider& dateTime)
        : _analytics(analytics), _tracker(tracker), _time(time), _dateTime(dateTime) {}

    // The presenter sends this before the sound and the flight start, so its time is close to 0.
    void TrackRoamingBonusShowStarted() { TrackMetaProgressionEvent("appear"); }
    // Sent before the popup opens, so its time covers the flight but not the player's stay in the
    // popup.
    void TrackRoamingBonusClicked() { TrackMetaProgressionEvent("clicked"); }
    // Sent after the collector accepted the grant; a refused one skips it.
    void TrackRoamingBonusClaimed() { TrackMetaProgressionEvent("claim"); }
    // Closes a show with or without a claim, so it does not tell whether anything was collected.
    void TrackRoamingBonusDisappear() { TrackMetaProgressionEvent("disappear"); }
    [[nodiscard]] app::DateTime GetLastStartShowTime() const;

private:
    void TrackMetaProgressionEvent(std::string_view action);

    Dravik::Analytics::MetaProgressionAnalytics& _analytics;
    const RoamingBonusDailyShowTracker& _tracker;
    const RoamingBonusTimeService& _time;
    const Dravik::AppInfo::IDateTimeProvider& _dateTime;
};

}  // namespace brevok::RoamingBonus
