/*
 * Registers the config, the data provider and the controller, then hands the same container to
 * each module so it can add its own bindings. The controller is the one binding here marked
 * NonLazy, so it exists without anyone asking for it.
 */
#include "services/notifications/NotificationsAssetInstaller.h"

#include "platform/di/Container.h"
#include "services/notifications/NotificationsController.h"
#include "services/notifications/NotificationsDataProvider.h"

namespace Dravik::Notifications {

NotificationsAssetInstaller::NotificationsAssetInstaller(
    NotificationsConfig config, std::vector<std::shared_ptr<BaseNotificationsModuleInstaller>> modules)
    : _config(config), _modules(std::move(modules)) {}

void NotificationsAssetInstaller::InstallBindings(platform::di::Container& container) {
    // The factory captures this local copy instead of the installer, so it stays valid whatever
    // happens to _config.
    const NotificationsConfig config = _config;
    container.Bind<NotificationsConfig>()
        .FromFactory(
            [config](platform::di::Container&) { return std::make_unique<NotificationsConfig>(config); })
        .AsSingle();
    container.Bind<NotificationsDataProvider>().AsSingle();
    container.BindInterfacesAndSelfTo<NotificationsController>().AsSingle().NonLazy();
    for (const auto& module : _modules) {
        module->Bind(container);
    }
}

}  // namespace Dravik::Notifications
