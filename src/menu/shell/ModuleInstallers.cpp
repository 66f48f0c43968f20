/*
 * Runs the module lists of the two installer roots and binds what the roots themselves own, all
 * into the container passed in.
 */
#include "menu/shell/ModuleInstallers.h"

#include <typeindex>

#include "menu/shell/MainMenuVisibilityService.h"
#include "menu/shell/WindowsQueueController.h"
#include "platform/di/Container.h"
#include "platform/ui/ViewRegistry.h"
#include "services/analytics/events/AttributionConversionHandler.h"

namespace brevok::Menu {

void AppAssetInstaller::InstallBindings(platform::di::Container& container) {
    for (const auto& module : _modules) {
        module->InstallBindings(container);
    }
    using Dravik::Analytics::AttributionConversionHandler;
    // HasBinding sees only what is bound so far, so the modules run first: one of them may bind
    // the handler itself, and this default then steps aside instead of adding a second.
    if (!container.HasBinding(std::type_index(typeid(AttributionConversionHandler)))) {
        container.BindInterfacesTo<AttributionConversionHandler>().AsSingle().NonLazy();
    }
}

void MainMenuAssetInstaller::InstallBindings(platform::di::Container& container) {
    container.BindInterfacesAndSelfTo<MainMenuVisibilityService>().AsSingle();
    for (const auto& module : _modules) {
        module->InstallBindings(container);
    }
}

void WindowsQueueAssetInstaller::InstallBindings(platform::di::Container& container) {
    container.Bind<WindowsQueueController>().AsSingle().NonLazy();
}

}  // namespace brevok::Menu
