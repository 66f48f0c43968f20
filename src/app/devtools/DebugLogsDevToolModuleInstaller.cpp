/*
 * Binds the log configuration and the controller that applies it.
 */
#include "app/devtools/DebugLogsDevToolModuleInstaller.h"

#include <memory>

#include "app/devtools/DebugLogsController.h"
#include "platform/di/Container.h"

namespace app {

void DebugLogsDevToolModuleInstaller::Install(platform::di::Container& container) {
    container.Bind<DebugLogsConfig>()
        .FromFactory([config = _debugLogsConfig](platform::di::Container&) {
            return std::make_unique<DebugLogsConfig>(config);
        })
        .AsSingle();
    // NonLazy creates the controller without anyone asking for it, so its Initialize can set the
    // level at start.
    container.BindInterfacesAndSelfTo<DebugLogsController>().AsSingle().NonLazy();
}

}  // namespace app
