// The onboarding-booster tutorial: its starter config, the starter and the store's flow handler.
#pragma once

#include "menu/tutorials/TutorialsAssetInstaller.h"
#include "skins/boosters/tutorials/OnboardingBoosterTutorialStarter.h"

namespace brevok::App::Tutorials {

class OnboardingBoosterTutorialAssetInstaller final : public Dravik::Tutorials::BaseTutorialsModuleAssetInstaller {
public:
    explicit OnboardingBoosterTutorialAssetInstaller(OnboardingBoosterTutorialStarterConfig config)
        : _config(std::move(config)) {}
    void InstallBindings(platform::di::Container& container) override;

private:
    OnboardingBoosterTutorialStarterConfig _config;
};

}  // namespace brevok::App::Tutorials
