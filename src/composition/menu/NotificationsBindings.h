// Local notifications joined to the app: the notifications frame with the device's stand-in (in the
// run's data folder, told by --opened-from-notification which notification opened the app), the
// developer module with --dev-panel, and the modules the caller adds after them (the game's planner).
// Nothing here activates notifications: that waits for the consent decision.
#pragma once

#include <memory>
#include <vector>

#include "services/notifications/BaseNotificationsModuleInstaller.h"

namespace platform {
class App;
}  // namespace platform

namespace project {

// Adds the project installer of the notifications frame; its config comes from
// assets/configs/notifications.json (a bad or missing file keeps the defaults, logged).
void AddNotifications(
    platform::App& app,
    std::vector<std::shared_ptr<Dravik::Notifications::BaseNotificationsModuleInstaller>> extraModules = {});

}  // namespace project
