/*
 * Binds the perk tutorial's config, its starter and its step handler, each as a single instance.
 * The starter takes the config by reference through injection, so the config is bound alongside
 * it.
 */
#include "core_upgrades/perks/tutorials/ClaimPerkTutorialInstaller.h"

#include <memory>

#include "battle/progress/GameplayDataController.h"
#include "core_upgrades/perks/model/PerkActiveStateDetector.h"
#include "core_upgrades/perks/screen/PerksController.h"
#include "core_upgrades/perks/tutorials/TutorialPerkUpgradeHandler.h"
#include "economy/currencies/CurrencyManager.h"
#include "menu/shell/UIRemoteConfigs.h"
#include "menu/tutorials/TutorialStepSystem.h"
#include "menu/tutorials/TutorialSystem.h"
#include "platform/di/Container.h"
#include "skins/upgrades/UpgradesController.h"

namespace brevok::App::Tutorials {

void ClaimPerkTutorialInstaller::InstallBindings(platform::di::Container& container) {
    // The lambda holds its own copy of the config, so the factory can run without touching this
    // installer, and the instance it makes belongs to the container.
    container.Bind<ClaimPerkTutorialStarterConfig>()
        .FromFactory([config = _config](platform::di::Container&) {
            return std::make_unique<ClaimPerkTutorialStarterConfig>(config);
        })
        .AsSingle();
    container.BindInterfacesAndSelfTo<ClaimPerkTutorialStarter>().AsSingle().NonLazy();
    container.BindInterfacesTo<TutorialPerkUpgradeHandler>().AsSingle().NonLazy();
}

}  // namespace brevok::App::Tutorials
