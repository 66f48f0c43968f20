/*
 * Sets up the session classes in the container: the provider with its storage and config, then a
 * clock if none is bound, then the modules. The modules run last, so they find these bindings
 * already made.
 */
#include "app/info/session/SessionInfoAssetInstaller.h"

#include <memory>
#include <typeindex>

#include "app/info/session/SessionInfoProvider.h"
#include "platform/di/Container.h"

namespace Dravik::AppInfo {

void SessionInfoAssetInstaller::InstallBindings(platform::di::Container& container) {
    container.BindInterfacesAndSelfTo<SessionInfoProvider>().AsSingle().NonLazy();
    container.Bind<SessionInfoDataProvider>().AsSingle();
    // A copy: the installer is gone once the bindings are made.
    container.Bind<SessionInfoConfig>().AsSingle().FromFactory(
        [config = _config](platform::di::Container&) { return std::make_unique<SessionInfoConfig>(config); });
    // The check looks at the container as it is now, so another time source replaces the device
    // clock only if it was bound before this installer runs.
    if (!container.HasBinding(std::type_index(typeid(IDateTimeProvider)))) {
        container.BindInterfacesTo<SystemDateTimeProvider>().AsSingle();
    }
    for (BaseSessionInfoModuleInstaller* module : _modules) {
        module->InstallBindings(container);
    }
}

}  // namespace Dravik::AppInfo
