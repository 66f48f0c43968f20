// The settings of the albums' three notification groups: the base group settings, nothing of their
// own (loaded from configs/notifications/albums_*.json).
#pragma once

#include "services/notifications/game/groups/BaseGameNotificationGroupConfig.h"

namespace brevok::App::Albums {

class AlbumsNotificationsGroupConfig final : public Dravik::Notifications::BaseGameNotificationGroupConfig {};

}  // namespace brevok::App::Albums
