/*
 * Registers one handler and one data provider; binding the handler to its interfaces as well
 * exposes it as an IInitializable, which starts the version check.
 */
#include "app/info/versions/AppVersionsHandlerAssetInstaller.h"

#include "app/info/versions/AppVersionsHandler.h"
#include "platform/di/Container.h"

namespace Dravik::AppInfo {

void AppVersionsHandlerAssetInstaller::InstallBindings(platform::di::Container& container) {
    container.BindInterfacesAndSelfTo<AppVersionsHandler>().AsSingle().NonLazy();
    container.Bind<AppVersionsDataProvider>().AsSingle();
}

}  // namespace Dravik::AppInfo
