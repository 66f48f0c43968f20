// The developer module of the notifications frame, joined with --dev-panel; it binds nothing.
#pragma once

#include "services/notifications/BaseNotificationsModuleInstaller.h"

namespace Dravik::Notifications {

class NotificationsDevModuleInstaller final : public BaseNotificationsModuleInstaller {
public:
    void Bind(platform::di::Container& container) override;
};

}  // namespace Dravik::Notifications
