// The perk tutorial: its starter config, the starter and the "perk_upgrade" step handler.
#pragma once

#include "core_upgrades/perks/tutorials/ClaimPerkTutorialStarter.h"
#include "menu/tutorials/TutorialsAssetInstaller.h"

namespace brevok::App::Tutorials {

class ClaimPerkTutorialInstaller final : public Dravik::Tutorials::BaseTutorialsModuleAssetInstaller {
public:
    explicit ClaimPerkTutorialInstaller(ClaimPerkTutorialStarterConfig config) : _config(std::move(config)) {}
    void InstallBindings(platform::di::Container& container) override;

private:
    ClaimPerkTutorialStarterConfig _config;
};

}  // namespace brevok::App::Tutorials
