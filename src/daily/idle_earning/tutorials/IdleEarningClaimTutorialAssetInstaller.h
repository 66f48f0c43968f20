// The idle-earning tutorial: its starter config, the starter and the "idle_reward_claimed" handler.
#pragma once

#include "daily/idle_earning/tutorials/IdleEarningClaimTutorialStarter.h"
#include "menu/tutorials/TutorialsAssetInstaller.h"

namespace brevok::App::Tutorials::IdleEarningClaimTutorial {

class IdleEarningClaimTutorialAssetInstaller final : public Dravik::Tutorials::BaseTutorialsModuleAssetInstaller {
public:
    explicit IdleEarningClaimTutorialAssetInstaller(IdleEarningClaimTutorialStarterConfig config)
        : _config(std::move(config)) {}
    void InstallBindings(platform::di::Container& container) override;

private:
    IdleEarningClaimTutorialStarterConfig _config;
};

}  // namespace brevok::App::Tutorials::IdleEarningClaimTutorial
