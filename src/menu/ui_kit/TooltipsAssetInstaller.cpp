/*
 * Registers the tooltip services in the container and then lets each module installer add its own
 * bindings.
 */
#include "menu/ui_kit/TooltipsAssetInstaller.h"

#include "menu/ui_kit/TooltipsUIFlowHandler.h"
#include "platform/di/Container.h"

namespace Dravik::Tooltips {

void TooltipsAssetInstaller::InstallBindings(platform::di::Container& container) {
    // The factory captures this local copy rather than the installer, so it stays valid if the
    // container resolves the config after the installer is gone.
    TooltipsConfig config = _config;
    container.Bind<TooltipsConfig>()
        .FromFactory([config](platform::di::Container&) { return std::make_unique<TooltipsConfig>(config); })
        .AsSingle();
    container.Bind<TooltipSystem>().AsSingle().NonLazy();
    for (const auto& installer : _installers) {
        installer->InstallBindings(container);
    }
}

void TooltipsUIFlowHandlerAssetInstaller::InstallBindings(platform::di::Container& container) {
    container.BindInterfacesTo<TooltipsUIFlowHandler>().AsSingle().NonLazy();
}

}  // namespace Dravik::Tooltips
