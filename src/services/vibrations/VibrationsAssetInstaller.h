// Binds the vibration service: the player's switch (VibrationsData, with the build record's
// default), a copy of the config, and VibrationsController (eager, so its start pattern plays when
// the container starts), then runs its modules in order.
#pragma once

#include <memory>
#include <vector>

#include "platform/di/Installer.h"
#include "services/vibrations/BaseVibrationsModuleInstaller.h"
#include "services/vibrations/VibrationsConfig.h"

namespace Dravik::Vibrations {

class VibrationsAssetInstaller final : public platform::di::IInstaller {
public:
    VibrationsAssetInstaller(VibrationsConfig config,
                             std::vector<std::unique_ptr<BaseVibrationsModuleInstaller>> modules);

    void InstallBindings(platform::di::Container& container) override;

private:
    VibrationsConfig _config;
    std::vector<std::unique_ptr<BaseVibrationsModuleInstaller>> _modules;
};

}  // namespace Dravik::Vibrations
