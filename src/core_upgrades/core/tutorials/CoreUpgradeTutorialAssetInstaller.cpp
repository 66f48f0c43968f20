/*
 * Registers the tutorial's config, starter and step handler in the container as single instances;
 * the starter takes the config by reference, so that binding has to exist for it.
 */
#include "core_upgrades/core/tutorials/CoreUpgradeTutorialAssetInstaller.h"

#include <memory>

#include "battle/progress/GameplayDataController.h"
#include "core_upgrades/core/config/CoreUpgradesConfigWrapper.h"
#include "core_upgrades/core/model/CoreUpgradesService.h"
#include "core_upgrades/core/tutorials/TutorialCoreUpgradeHandler.h"
#include "menu/tutorials/TutorialStepSystem.h"
#include "menu/tutorials/TutorialSystem.h"
#include "platform/di/Container.h"
#include "skins/upgrades/UpgradeItemDataProvider.h"

namespace brevok::App::Tutorials {

void CoreUpgradeTutorialAssetInstaller::InstallBindings(platform::di::Container& container) {
    // The factory lambda carries its own copy of the config, so it does not reach back into the
    // installer when it runs.
    container.Bind<CoreUpgradeTutorialStarterConfig>()
        .FromFactory([config = _config](platform::di::Container&) {
            return std::make_unique<CoreUpgradeTutorialStarterConfig>(config);
        })
        .AsSingle();
    container.BindInterfacesAndSelfTo<CoreUpgradeTutorialStarter>().AsSingle().NonLazy();
    container.BindInterfacesAndSelfTo<TutorialCoreUpgradeHandler>().AsSingle().NonLazy();
}

}  // namespace brevok::App::Tutorials
