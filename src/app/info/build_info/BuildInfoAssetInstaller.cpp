/*
 * Container set-up for build info: with one shared provider, a reload or unload by one user is
 * seen by the others.
 */
#include "app/info/build_info/BuildInfoAssetInstaller.h"

#include "app/info/build_info/BuildInfoDataProvider.h"
#include "platform/di/Container.h"

namespace Dravik::AppInfo {

void BuildInfoAssetInstaller::InstallBindings(platform::di::Container& container) {
    container.Bind<BuildInfoDataProvider>().AsSingle();
}

}  // namespace Dravik::AppInfo
