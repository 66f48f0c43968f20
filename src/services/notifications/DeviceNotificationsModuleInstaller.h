// The device module of the notifications frame: binds DeviceNotificationsWrapper under its
// interfaces and itself, and the platform's local-notifications manager as a single instance made
// with these options on the project's frame loop (in the run's data folder when the options name none).
#pragma once

#include "platform/notifications/Notifications.h"
#include "services/notifications/BaseNotificationsModuleInstaller.h"

namespace Dravik::Notifications {

class DeviceNotificationsModuleInstaller final : public BaseNotificationsModuleInstaller {
public:
    explicit DeviceNotificationsModuleInstaller(platform::LocalNotificationsOptions options = {});

    void Bind(platform::di::Container& container) override;

private:
    platform::LocalNotificationsOptions _options;
};

}  // namespace Dravik::Notifications
