// A module of the notifications installer: binds the device side or a feature that plans
// notifications. Runs once, in the order the installer lists it.
#pragma once

namespace platform::di {
class Container;
}

namespace Dravik::Notifications {

class BaseNotificationsModuleInstaller {
public:
    virtual ~BaseNotificationsModuleInstaller() = default;
    virtual void Bind(platform::di::Container& container) = 0;
};

}  // namespace Dravik::Notifications
