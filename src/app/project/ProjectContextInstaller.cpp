/*
 * Registers the project's services as singles in the given container. ProjectController is also
 * bound under its interfaces, which include IInitializable, and receives a copy of the config
 * stored in this installer.
 */
#include "app/project/ProjectContextInstaller.h"

#include "app/project/AppStateHandler.h"
#include "app/project/ProjectController.h"
#include "app/project/ProjectRoutinesRunner.h"
#include "platform/di/Container.h"

namespace app {

void ProjectContextInstaller::InstallBindings(platform::di::Container& container) {
    container.BindInterfacesAndSelfTo<ProjectController>().AsSingle().WithArguments(_config).NonLazy();
    container.Bind<ProjectRoutinesRunner>().AsSingle();
    container.Bind<AppStateHandler>().AsSingle();
}

}  // namespace app
