/*
 * Registers the skins services with the container, each as a single shared instance, and supplies
 * the parsers for the skins sheet. The config given to the installer reaches SkinsConfig through
 * the SkinsConfigData binding, and the neutral provider and the manager build on that.
 * SheetParsers is static and separate from the bindings, so it can be called without an installer
 * or a container.
 */
#include "skins/manager/SkinsManagerInstaller.h"

#include "app/balance/ShippedBalanceSheets.h"
#include "app/remote_configs/RemoteConfigStorageManagers.h"
#include "platform/core/Log.h"
#include "platform/devpanel/BaseDevToolHandler.h"
#include "platform/devpanel/DevToolController.h"
#include "platform/di/Container.h"
#include "skins/debug/PlayersSkinsDebugDataProvider.h"
#include "skins/debug/SkinsDebugDevTool.h"
#include "skins/level_skins/IBotsSkinsDataProvider.h"
#include "skins/level_skins/IPaletteConfig.h"
#include "skins/level_skins/LevelSkinsDataProvider.h"
#include "skins/level_skins/MainSagaLevelSkinsModeProvider.h"
#include "skins/level_skins/NeutralSkinsDataProvider.h"
#include "skins/level_skins/SkinsConfig.h"
#include "skins/manager/NewStateSkinController.h"
#include "skins/manager/RoleStatsController.h"
#include "skins/manager/SkinsManager.h"
#include "skins/manager/SkinsRemoteConfig.h"
#include "skins/sheet/SkinsSheetParsingProcessor.h"
#include "skins/skin_system/PlayerSkinsUpgradesCompensationService.h"
#include "skins/skin_system/PlayerSkinsUpgradesController.h"
#include "skins/skin_system/SkinSystem.h"
#include "skins/skin_system/SkinsConfigsCollection.h"

namespace brevok::Skins {

std::vector<std::shared_ptr<Quenby::BalanceSheets::BaseCsvSheetParser>>
SkinsManagerInstaller::SheetParsers() {
    return Quenby::BalanceSheets::ShippedSheetParsers<SkinsCsvSheetParser>("skins", "SkinsManagerInstaller");
}

void SkinsManagerInstaller::InstallBindings(platform::di::Container& container) {
    // The manager takes this by pointer and asks it in Store for a replacement of each model.
    container.Bind<PlayersSkinsDebugDataProvider>().AsSingle();
    // Made only when the developer panel is on.
    container.Bind<platform::BaseDevToolHandler>().To<SkinsDebugDevTool>().AsSingle();
    // SkinsConfig asks for SkinsConfigData by reference, so the data needs its own binding. The
    // lambda holds a copy of the config, so it still works if the installer is gone when the
    // container first runs it.
    container.Bind<SkinsConfigData>()
        .FromFactory([config = _config](platform::di::Container&) {
            return std::make_unique<SkinsConfigData>(config);
        })
        .AsSingle();
    container.Bind<SkinsConfig>().AsSingle();
    container.Bind<NeutralSkinsDataProvider>().AsSingle();
    // The PvP and daily-operations providers join with their modes.
    container.BindInterfacesAndSelfTo<MainSagaLevelSkinsModeProvider>().AsSingle();
    container.Bind<LevelSkinsDataProvider>().AsSingle();
    // Bound under its interfaces and its own type, so the role stats reach the same instance
    // through ISkinsDataSource as code that asks for SkinsManager.
    container.BindInterfacesAndSelfTo<SkinsManager>().AsSingle().NonLazy();
    container.Bind<NewStateSkinController>().AsSingle();
    container.Bind<SkinsRemoteConfig>().AsSingle();
    // Depends on the ISkinsDataSource that the manager's binding provides, so the two bindings
    // belong together.
    container.BindInterfacesAndSelfTo<RoleStatsController>().AsSingle().NonLazy();
}

}  // namespace brevok::Skins
