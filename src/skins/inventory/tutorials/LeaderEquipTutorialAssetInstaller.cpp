/*
 * Binds the leader-equip starter, its config and the two step handlers, each as one shared
 * instance.
 */
#include "skins/inventory/tutorials/LeaderEquipTutorialAssetInstaller.h"

#include <memory>

#include "battle/progress/GameplayDataController.h"
#include "menu/shell/UIRemoteConfigs.h"
#include "menu/tutorials/TutorialStepSystem.h"
#include "menu/tutorials/TutorialSystem.h"
#include "platform/di/Container.h"
#include "skins/inventory/SkinDataProvider.h"
#include "skins/inventory/tutorials/TutorialSkinSelectionHandler.h"
#include "skins/inventory/tutorials/TutorialSkinUpgradeHandler.h"
#include "skins/skin_system/PlayerSkinsUpgradesController.h"
#include "skins/skin_system/SkinSystem.h"

namespace brevok::App::Tutorials {

void LeaderEquipTutorialAssetInstaller::InstallBindings(platform::di::Container& container) {
    // The lambda captures its own copy of the config, so the binding doesn't rely on this
    // installer staying alive.
    container.Bind<LeaderEquipTutorialStarterConfig>()
        .FromFactory([config = _config](platform::di::Container&) {
            return std::make_unique<LeaderEquipTutorialStarterConfig>(config);
        })
        .AsSingle();
    // The three below are created up front instead of on request: the handlers work by listening
    // to events, and one that is never created would never subscribe.
    container.BindInterfacesAndSelfTo<LeaderEquipTutorialStarter>().AsSingle().NonLazy();
    container.BindInterfacesAndSelfTo<TutorialSkinUpgradeHandler>().AsSingle().NonLazy();
    container.BindInterfacesAndSelfTo<TutorialSkinSelectionHandler>().AsSingle().NonLazy();
}

}  // namespace brevok::App::Tutorials
