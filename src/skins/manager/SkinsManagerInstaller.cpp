#include "skins/manager/SkinsManagerInstaller.h"

#include "platform/di/Container.h"
#include "skins/manager/RoleStatsController.h"
#include "skins/manager/SkinsManager.h"
#include "skins/skin_system/PlayerSkinsUpgradesController.h"
#include "skins/skin_system/SkinSystem.h"

namespace brevok::Skins {

void SkinsManagerInstaller::InstallBindings(platform::di::Container& container) {
    container.BindInterfacesAndSelfTo<SkinsManager>().AsSingle().NonLazy();
    container.BindInterfacesAndSelfTo<RoleStatsController>().AsSingle().NonLazy();
}

}  // namespace brevok::Skins
