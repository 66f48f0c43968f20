// Binds the core upgrades screen's services: the controller behind the screen (eager, to its
// interfaces: the view hands itself to it) and the reward markers' manager. The model's bindings
// (CoreUpgradesAssetInstaller) and the cards' come first.
#pragma once

#include "platform/di/Installer.h"

namespace brevok::CoreUpgrades {

class CoreUpgradesScreenInstaller final : public platform::di::IInstaller {
public:
    void InstallBindings(platform::di::Container& container) override;
};

}  // namespace brevok::CoreUpgrades
