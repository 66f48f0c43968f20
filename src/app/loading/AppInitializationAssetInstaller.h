// Binds the start-up step runner to its interfaces and itself as one eager instance: the container
// starts the run at initialize and cancels it at dispose. The step services are bound by their own
// installers.
#pragma once

#include "platform/di/Installer.h"

namespace project::Loading {

class AppInitializationAssetInstaller final : public platform::di::IInstaller {
public:
    void InstallBindings(platform::di::Container& container) override;
};

}  // namespace project::Loading
