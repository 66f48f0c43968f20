/*
 * Builds the notifications module list in a fixed order (device first, then the developer module,
 * then the caller's) and hands it, with the loaded config, to an installer added to the app's
 * project. The config and run options are read during the call itself, while the bindings are made
 * only when that installer runs with a container.
 */
#include "composition/menu/NotificationsBindings.h"

#include <utility>

#include "platform/di/Container.h"
#include "platform/notifications/Notifications.h"
#include "platform/runner/App.h"
#include "services/notifications/DeviceNotificationsModuleInstaller.h"
#include "services/notifications/NotificationsAssetInstaller.h"
#include "services/notifications/NotificationsConfig.h"
#include "services/notifications/NotificationsDevModuleInstaller.h"

namespace project {

void AddNotifications(
    platform::App& app,
    std::vector<std::shared_ptr<Dravik::Notifications::BaseNotificationsModuleInstaller>> extraModules) {
    namespace Notifications = Dravik::Notifications;
    Notifications::NotificationsConfig config;
    (void)Notifications::NotificationsConfig::TryLoadShipped(app.GetAssets().Root(), config);
    platform::LocalNotificationsOptions device;
    device.folder = app.Data().path;
    device.openedFromNotification = app.RunOptions().openedFromNotification;

    std::vector<std::shared_ptr<Notifications::BaseNotificationsModuleInstaller>> modules;
    modules.push_back(std::make_shared<Notifications::DeviceNotificationsModuleInstaller>(std::move(device)));
    if (app.RunOptions().devPanel) {
        modules.push_back(std::make_shared<Notifications::NotificationsDevModuleInstaller>());
    }
    for (auto& module : extraModules) {
        modules.push_back(std::move(module));
    }
    // The lambda owns the config copy and the module list, so it stays valid after this function's
    // locals are gone; it captures nothing from app.
    app.Project().AddInstaller([config, modules = std::move(modules)](platform::di::Container& container) {
        Notifications::NotificationsAssetInstaller(config, modules).InstallBindings(container);
    });
}

}  // namespace project
