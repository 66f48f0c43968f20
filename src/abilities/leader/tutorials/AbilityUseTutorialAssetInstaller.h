// The leader-ability tutorial: its starter config and starter, and the handler of its
// "ability_requested" step.
#pragma once

#include "abilities/leader/tutorials/AbilityUseTutorialStarterConfig.h"
#include "menu/tutorials/TutorialsAssetInstaller.h"

namespace brevok::App::Tutorials {

class AbilityUseTutorialAssetInstaller final : public Dravik::Tutorials::BaseTutorialsModuleAssetInstaller {
public:
    explicit AbilityUseTutorialAssetInstaller(AbilityUseTutorialStarterConfig config) : _config(std::move(config)) {}
    void InstallBindings(platform::di::Container& container) override;

private:
    AbilityUseTutorialStarterConfig _config;
};

}  // namespace brevok::App::Tutorials
