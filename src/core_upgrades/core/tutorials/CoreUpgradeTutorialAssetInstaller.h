// The core-upgrade tutorial: its starter config, the starter and the "core_upgrade" step handler.
#pragma once

#include "core_upgrades/core/tutorials/CoreUpgradeTutorialStarter.h"
#include "menu/tutorials/TutorialsAssetInstaller.h"

namespace brevok::App::Tutorials {

class CoreUpgradeTutorialAssetInstaller final : public Dravik::Tutorials::BaseTutorialsModuleAssetInstaller {
public:
    explicit CoreUpgradeTutorialAssetInstaller(CoreUpgradeTutorialStarterConfig config) : _config(std::move(config)) {}
    void InstallBindings(platform::di::Container& container) override;

private:
    CoreUpgradeTutorialStarterConfig _config;
};

}  // namespace brevok::App::Tutorials
