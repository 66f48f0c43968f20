// What the region-rush group reads of the region race: when its current stage started. The region
// race implements it; until it does, a source with no stage is bound and the group is never
// schedulable.
#pragma once

#include "app/time/DateTime.h"

namespace Dravik::Notifications {

class IRegionRushNotificationsSource {
public:
    virtual ~IRegionRushNotificationsSource() = default;
    // The local date-time the current stage started; false when there is no stage.
    [[nodiscard]] virtual bool TryGetStartStageTime(app::DateTime& out) const = 0;
};

}  // namespace Dravik::Notifications
