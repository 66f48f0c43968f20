// One slot of a planning pass that a group filled: the group and the slot time. A plain value of
// the pass; the group belongs to the container.
#pragma once

#include "app/time/DateTime.h"

namespace Dravik::Notifications {

class IGameNotificationsGroup;

struct GameNotificationPlanData {
    IGameNotificationsGroup* Group = nullptr;
    app::DateTime DateTime;
};

}  // namespace Dravik::Notifications
