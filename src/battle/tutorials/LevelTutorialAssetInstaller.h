// Binds the level tutorial system (eager, with its hooks) and its analytics in the battle container.
#pragma once

#include "platform/di/Installer.h"

namespace brevok::Gameplays {

class LevelTutorialAssetInstaller final : public platform::di::IInstaller {
public:
    void InstallBindings(platform::di::Container& container) override;
};

}  // namespace brevok::Gameplays
