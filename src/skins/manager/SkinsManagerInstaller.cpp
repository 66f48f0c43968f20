#include "skins/manager/SkinsManagerInstaller.h"

#include "platform/devpanel/BaseDevToolHandler.h"
#include "platform/devpanel/DevToolController.h"
#include "platform/di/Container.h"
#include "skins/debug/PlayersSkinsDebugDataProvider.h"
#include "skins/debug/SkinsDebugDevTool.h"
#include "skins/manager/RoleStatsController.h"
#include "skins/manager/SkinsManager.h"
#include "skins/skin_system/PlayerSkinsUpgradesController.h"
#include "skins/skin_system/SkinSystem.h"
#include "skins/skin_system/SkinsConfigsCollection.h"

namespace brevok::Skins {

void SkinsManagerInstaller::InstallBindings(platform::di::Container& container) {
    container.Bind<PlayersSkinsDebugDataProvider>().AsSingle();
    // Made only when the developer panel is on.
    container.Bind<platform::BaseDevToolHandler>().To<SkinsDebugDevTool>().AsSingle();
    container.BindInterfacesAndSelfTo<SkinsManager>().AsSingle().NonLazy();
    container.BindInterfacesAndSelfTo<RoleStatsController>().AsSingle().NonLazy();
}

}  // namespace brevok::Skins
