/*
 * Binds the tutorial's config, its starter and its claim handler as single instances in the
 * container.
 */
#include "daily/idle_earning/tutorials/IdleEarningClaimTutorialAssetInstaller.h"

#include <memory>

#include "daily/idle_earning/IdleEarningRewardsService.h"
#include "daily/idle_earning/IdleEarningViewController.h"
#include "daily/idle_earning/tutorials/TutorialIdleEarningRewardClaimHandler.h"
#include "menu/tutorials/TutorialStepSystem.h"
#include "menu/tutorials/TutorialSystem.h"
#include "platform/di/Container.h"

namespace brevok::App::Tutorials::IdleEarningClaimTutorial {

void IdleEarningClaimTutorialAssetInstaller::InstallBindings(platform::di::Container& container) {
    // The factory captures its own copy of the config, so it does not need this installer to stay
    // alive.
    container.Bind<IdleEarningClaimTutorialStarterConfig>()
        .FromFactory([config = _config](platform::di::Container&) {
            return std::make_unique<IdleEarningClaimTutorialStarterConfig>(config);
        })
        .AsSingle();
    // The starter and the handler act through event subscriptions and nobody here requests them,
    // so NonLazy has them created up front.
    container.BindInterfacesAndSelfTo<IdleEarningClaimTutorialStarter>().AsSingle().NonLazy();
    container.BindInterfacesAndSelfTo<TutorialIdleEarningRewardClaimHandler>().AsSingle().NonLazy();
}

}  // namespace brevok::App::Tutorials::IdleEarningClaimTutorial
