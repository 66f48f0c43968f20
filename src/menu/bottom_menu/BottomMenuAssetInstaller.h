// The bottom menu's main-menu module: BottomMenuTabsController, single and eager.
#pragma once

#include "menu/shell/ModuleInstallers.h"

namespace brevok::BottomMenu {

class BottomMenuAssetInstaller final : public brevok::Menu::BaseMainMenuModuleInstaller {
public:
    void InstallBindings(platform::di::Container& container) override;
};

}  // namespace brevok::BottomMenu
