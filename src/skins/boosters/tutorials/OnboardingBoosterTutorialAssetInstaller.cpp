/*
 * Binds the tutorial's three parts in the container as single instances: the config, the starter
 * that decides when to begin and the handler that reacts while it runs.
 */
#include "skins/boosters/tutorials/OnboardingBoosterTutorialAssetInstaller.h"

#include <memory>

#include "battle/progress/GameplayDataController.h"
#include "economy/store/screen/StoreNavigationService.h"
#include "menu/shell/UIRemoteConfigs.h"
#include "menu/tutorials/TutorialStepSystem.h"
#include "menu/tutorials/TutorialSystem.h"
#include "platform/di/Container.h"
#include "skins/boosters/BoosterInventoryService.h"
#include "skins/boosters/store/BoosterStoreSlotStateService.h"
#include "skins/boosters/tutorials/OnboardingBoosterTutorialFlowHandler.h"
#include "skins/skin_system/SkinLockStateService.h"
#include "skins/skin_system/SkinSystem.h"

namespace brevok::App::Tutorials {

void OnboardingBoosterTutorialAssetInstaller::InstallBindings(platform::di::Container& container) {
    // The factory captures a copy of the config, so it does not depend on the installer still
    // being alive when it runs.
    container.Bind<OnboardingBoosterTutorialStarterConfig>()
        .FromFactory([config = _config](platform::di::Container&) {
            return std::make_unique<OnboardingBoosterTutorialStarterConfig>(config);
        })
        .AsSingle();
    // NonLazy creates both at once; the handler must exist to hear tutorial events, even if
    // nothing asks for it.
    container.BindInterfacesAndSelfTo<OnboardingBoosterTutorialStarter>().AsSingle().NonLazy();
    container.BindInterfacesAndSelfTo<OnboardingBoosterTutorialFlowHandler>().AsSingle().NonLazy();
}

}  // namespace brevok::App::Tutorials
