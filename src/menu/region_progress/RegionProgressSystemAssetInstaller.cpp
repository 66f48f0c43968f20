/*
 * Wires the region bar into the main menu's container. InstallBindings is the entry point: it runs
 * BindSystem, which hands on to the binders for controllers, data factories, UI and remote switch,
 * and then adds the window queue and the views registry. The classes are bound for the container
 * to build, with none constructed here. Component registration is separate, because it works on
 * the component registry and the injectors instead of a container.
 */
#include "menu/region_progress/RegionProgressSystemAssetInstaller.h"

#include "app/remote_configs/RemoteConfigStorageManager.h"
#include "app/remote_configs/RemoteConfigsStateProvider.h"
#include "battle/levels/LevelSystem.h"
#include "battle/progress/GameplayDataController.h"
#include "battle/progress/ILevelProvider.h"
#include "menu/region_progress/RegionProgressCalculations.h"
#include "menu/region_progress/RegionProgressConfig.h"
#include "menu/region_progress/RegionProgressVisualConfig.h"
#include "menu/shell/InfoPopupService.h"
#include "menu/shell/PopupDISpawnService.h"
#include "platform/store/ISettingsStore.h"
#include "platform/ui/Localization.h"
#include "menu/region_progress/RegionProgressConfigProvider.h"
#include "menu/region_progress/RegionProgressController.h"
#include "menu/region_progress/RegionProgressDataFactory.h"
#include "menu/region_progress/RegionProgressDisplayController.h"
#include "menu/region_progress/RegionProgressInfoPopupService.h"
#include "menu/region_progress/RegionProgressInitializer.h"
#include "menu/region_progress/RegionProgressLevelDataFactory.h"
#include "menu/region_progress/RegionProgressRemoteConfig.h"
#include "menu/region_progress/RegionProgressStateStorage.h"
#include "menu/region_progress/RegionProgressViewController.h"
#include "menu/region_progress/RegionProgressWindowQueue.h"
#include "menu/region_progress/UIRegionProgressBar.h"
#include "menu/region_progress/UIRegionProgressBarEntity.h"
#include "menu/region_progress/UIRegionProgressBarFactory.h"
#include "menu/region_progress/UIRegionProgressBarLevelFactory.h"
#include "menu/region_progress/UIRegionProgressLevelEntity.h"
#include "menu/region_progress/UIRegionProgressView.h"
#include "menu/region_progress/UIRegionProgressViewsContainer.h"
#include "platform/di/ComponentInjectors.h"
#include "platform/di/Container.h"
#include "platform/scene/ComponentRegistry.h"

namespace brevok::RegionProgress {

void RegionProgressSystemAssetInstaller::InstallBindings(platform::di::Container& container) {
    BindSystem(container);
    // Bound under its interfaces and not under its own type, so other classes reach it as one of
    // those interfaces.
    container.BindInterfacesTo<RegionProgressWindowQueue>().AsCached();
    // Has to be one shared instance: RegionProgressViewController listens to this registry and
    // draws the views found in it, so views registered in a second one would get no bar.
    container.Bind<UIRegionProgressViewsContainer>().AsSingle();
}

void RegionProgressSystemAssetInstaller::BindSystem(platform::di::Container& container) {
    // NonLazy, because the initializer is bound under its interfaces alone and works by listening;
    // it has to exist without another class asking for it, or the bar would not be turned on.
    container.BindInterfacesTo<RegionProgressInitializer>().AsSingle().NonLazy();
    container.Bind<RegionProgressConfigProvider>().AsSingle();
    // Single because it remembers the last saved level in memory; a second instance holding its
    // own copy would not notice a save made through the first.
    container.Bind<RegionProgressStateStorage>().AsSingle();
    BindControllers(container);
    BindDataFactories(container);
    BindUI(container);
    BindRemoteConfigs(container);
}

void RegionProgressSystemAssetInstaller::BindControllers(platform::di::Container& container) {
    container.Bind<RegionProgressController>().AsSingle();
    container.Bind<RegionProgressDisplayController>().AsSingle();
}

void RegionProgressSystemAssetInstaller::BindDataFactories(platform::di::Container& container) {
    container.Bind<RegionProgressCalculations>().AsSingle();
    container.Bind<RegionProgressDataFactory>().AsSingle();
    container.Bind<RegionProgressLevelDataFactory>().AsSingle();
}

void RegionProgressSystemAssetInstaller::BindUI(platform::di::Container& container) {
    // Bound both ways: the initialize and dispose hooks are reached through the interfaces, Show,
    // Hide and the animation steps through the class itself. Both must lead to the same object,
    // otherwise the one being shown would stay uninitialized and draw nothing.
    container.BindInterfacesAndSelfTo<RegionProgressViewController>().AsSingle();
    container.Bind<UIRegionProgressBarFactory>().AsSingle();
    container.Bind<UIRegionProgressBarLevelFactory>().AsSingle();
    container.Bind<RegionProgressInfoPopupService>().AsSingle();
}

void RegionProgressSystemAssetInstaller::BindRemoteConfigs(platform::di::Container& container) {
    container.Bind<RegionProgressRemoteConfig>().AsSingle();
}

void RegisterRegionProgressComponents(platform::ComponentRegistry& registry,
                                      platform::di::ComponentInjectors& injectors) {
    // The view is also given the injectors, unlike the three components after it, which register
    // with the component registry alone.
    UIRegionProgressView::Register(registry, injectors);
    UIRegionProgressBarEntity::Register(registry);
    UIRegionProgressLevelEntity::Register(registry);
    UIRegionProgressBar::Register(registry);
}

}  // namespace brevok::RegionProgress
