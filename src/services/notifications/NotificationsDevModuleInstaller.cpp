/*
 * Implements Bind with an empty body, leaving the container unchanged.
 */
#include "services/notifications/NotificationsDevModuleInstaller.h"

namespace Dravik::Notifications {

void NotificationsDevModuleInstaller::Bind(platform::di::Container&) {}

}  // namespace Dravik::Notifications
