// The daily-operations battle scene's container: the mode's result rewards and its win and lose
// screen controllers, registered with the result screens while the scene is loaded, and the mode's
// HUD in the battle screen.
#pragma once

#include "platform/di/Installer.h"

namespace brevok::DailyOperations::Gameplay {

class DailyOperationsGameplaySceneInstaller final : public platform::di::IInstaller {
public:
    void InstallBindings(platform::di::Container& container) override;
};

}  // namespace brevok::DailyOperations::Gameplay
