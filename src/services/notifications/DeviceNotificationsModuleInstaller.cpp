/*
 * Registers the wrapper and the manager it talks to, both as single instances. The manager comes
 * from a factory, because its options may need a folder that is known only when the container
 * resolves it.
 */
#include "services/notifications/DeviceNotificationsModuleInstaller.h"

#include <memory>

#include "platform/di/Container.h"
#include "platform/runner/App.h"
#include "services/notifications/DeviceNotificationsWrapper.h"

namespace Dravik::Notifications {

DeviceNotificationsModuleInstaller::DeviceNotificationsModuleInstaller(
    platform::LocalNotificationsOptions options)
    : _options(std::move(options)) {}

void DeviceNotificationsModuleInstaller::Bind(platform::di::Container& container) {
    container.BindInterfacesAndSelfTo<DeviceNotificationsWrapper>().AsSingle();
    container.Bind<platform::LocalNotificationsManager>()
        .FromFactory([options = _options](platform::di::Container& resolver) {
            platform::LocalNotificationsOptions own = options;
            // A folder named in the options wins. An empty one is filled from DataFolder if that
            // is bound, otherwise it stays empty.
            if (own.folder.empty()) {
                if (auto* data = resolver.TryResolve<platform::DataFolder>()) {
                    own.folder = data->path;
                }
            }
            return std::make_unique<platform::LocalNotificationsManager>(
                resolver.Resolve<platform::FrameLoop>(), std::move(own));
        })
        .AsSingle();
}

}  // namespace Dravik::Notifications
