// The region bar as a main-menu module: the activation, the controllers, the data factories, the
// views' side (view controller, bar and marker factories, info popup), the remote switch, the
// menu queue's window "region_progress" and the views registry. Needs the configs (see
// RegionProgressConfigsAssetInstaller), the level funnel, the level number, the "meta" storage, the
// popup spawner and the info popup. RegisterRegionProgressComponents makes the bar's components
// known to templates.
#pragma once

#include "menu/shell/ModuleInstallers.h"

namespace platform {
class ComponentRegistry;
namespace di {
class ComponentInjectors;
}
}  // namespace platform

namespace brevok::RegionProgress {

class RegionProgressSystemAssetInstaller final : public Menu::BaseMainMenuModuleInstaller {
public:
    void InstallBindings(platform::di::Container& container) override;

private:
    static void BindSystem(platform::di::Container& container);
    static void BindControllers(platform::di::Container& container);
    static void BindDataFactories(platform::di::Container& container);
    static void BindUI(platform::di::Container& container);
    static void BindRemoteConfigs(platform::di::Container& container);
};

void RegisterRegionProgressComponents(platform::ComponentRegistry& registry,
                                      platform::di::ComponentInjectors& injectors);

}  // namespace brevok::RegionProgress
