/*
 * Binds one shared tabs controller under its own type and its interfaces; NonLazy has it created
 * without waiting for a request.
 */
#include "menu/bottom_menu/BottomMenuAssetInstaller.h"

#include "battle/signals/EventUIDispatcher.h"
#include "menu/bottom_menu/BottomMenuTabsController.h"
#include "platform/di/Container.h"

namespace brevok::BottomMenu {

void BottomMenuAssetInstaller::InstallBindings(platform::di::Container& container) {
    container.BindInterfacesAndSelfTo<BottomMenuTabsController>().AsSingle().NonLazy();
}

}  // namespace brevok::BottomMenu
