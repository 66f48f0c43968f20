/*
 * Declares how the container makes the card factory and the opening screen, each as a single
 * shared instance.
 */
#include "skins/boosters/screen/BoosterScreenInstaller.h"

#include "menu/shell/PopupDISpawnService.h"
#include "platform/di/Container.h"
#include "skins/boosters/BoosterSettings.h"
#include "skins/boosters/screen/BoosterCardFactory.h"
#include "skins/boosters/screen/BoosterOpeningScreen.h"

namespace brevok::Boosters {

void BoosterScreenInstaller::InstallBindings(platform::di::Container& container) {
    // Bound with its interfaces so that the container sees IInitializable and calls Initialize;
    // NonLazy creates it without waiting for a first request.
    container.BindInterfacesAndSelfTo<BoosterCardFactory>().AsSingle().NonLazy();
    container.BindInterfacesTo<BoosterOpeningScreen>().AsSingle();
}

}  // namespace brevok::Boosters
