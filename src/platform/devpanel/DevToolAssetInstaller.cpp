/*
 * Binds the developer panel into a container, with the view pointer as the switch: null means
 * nothing is bound. Otherwise the given values are bound first, then the controller and the pages
 * that work with them, and the added modules run last, on a container that already holds the
 * panel's own bindings.
 */
#include "platform/devpanel/DevToolAssetInstaller.h"

#include "platform/devpanel/BaseDevToolHandler.h"
#include "platform/devpanel/BaseDevToolModuleInstaller.h"
#include "platform/devpanel/DevToolPages.h"
#include "platform/devpanel/DevToolView.h"
#include "platform/devpanel/RunInfoDevTool.h"
#include "platform/di/Container.h"

namespace platform {

DevToolAssetInstaller::DevToolAssetInstaller(const DevToolConfig& config, DevToolView& view,
                                             const DevToolScreen& screen, DevToolRunInfo runInfo)
    : _config(config), _view(&view), _screen(screen), _runInfo(std::move(runInfo)) {}

void DevToolAssetInstaller::InstallBindings(di::Container& container) {
    if (_view == nullptr) {
        return;
    }
    container.BindInstance(_config);
    container.BindInstance(*_view);
    container.BindInstance(_screen);
    container.BindInstance(_runInfo);
    container.BindInterfacesAndSelfTo<DevToolController>().AsSingle().NonLazy();
    container.BindInterfacesAndSelfTo<DevToolPages>().AsSingle().NonLazy();
    container.Bind<BaseDevToolHandler>().To<RunInfoDevTool>().AsSingle();
    BindModules(container);
}

// Does not look at the view, so a direct call runs the modules even when InstallBindings would
// bind nothing.
void DevToolAssetInstaller::BindModules(di::Container& container) {
    for (BaseDevToolModuleInstaller* module : _modulesInstallers) {
        module->Install(container);
    }
}

}  // namespace platform
