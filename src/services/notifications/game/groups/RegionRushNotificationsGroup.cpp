/*
 * Refuses every slot while there is no stage; otherwise a slot on the start day qualifies even if
 * its hour is before the stage start.
 */
#include "services/notifications/game/groups/RegionRushNotificationsGroup.h"

#include "services/notifications/game/NotificationCalendar.h"

namespace Dravik::Notifications {

bool RegionRushNotificationsGroup::IsCanBeScheduled(const app::DateTime& time) const {
    app::DateTime stageStart;
    if (!_regionRush.TryGetStartStageTime(stageStart)) {
        return false;
    }
    return NotificationCalendar::DayOfYear(time) == NotificationCalendar::DayOfYear(stageStart);
}

}  // namespace Dravik::Notifications
