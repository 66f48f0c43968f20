// The wheel's module of the main-menu installer root: every wheel service, each a single instance,
// in the order the wheel's services build on each other; those marked to start are created at
// start-up. The notification group comes from LuckyWheelNotificationsGroupInstaller.
#pragma once

#include "menu/shell/ModuleInstallers.h"

namespace brevok::App::LuckyWheel {

class LuckyWheelAssetInstaller final : public Menu::BaseMainMenuModuleInstaller {
public:
    void InstallBindings(platform::di::Container& container) override;
};

}  // namespace brevok::App::LuckyWheel
