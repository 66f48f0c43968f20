/*
 * Binds SceneRoutinesRunner as a single, so users of one scene container share one runner.
 */
#include "app/project/SceneContextInstaller.h"

#include "app/project/SceneRoutinesRunner.h"
#include "platform/di/Container.h"

namespace app {

void SceneContextInstaller::InstallBindings(platform::di::Container& container) {
    container.Bind<SceneRoutinesRunner>().AsSingle();
}

}  // namespace app
