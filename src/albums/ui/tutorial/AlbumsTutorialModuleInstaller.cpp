/*
 * Registers the tutorial's config, starter and step handler in the container, where the starter
 * receives the config as an injected dependency.
 */
#include "albums/ui/tutorial/AlbumsTutorialModuleInstaller.h"

#include <memory>

#include "albums/core/config/AlbumsConfigProvider.h"
#include "albums/core/data/AlbumsCurrentRuntimeDataController.h"
#include "albums/core/data/AlbumsPrefsProvider.h"
#include "albums/core/packs/AlbumsStickerPackProvider.h"
#include "albums/core/packs/AlbumsStickerPackQueueStorage.h"
#include "albums/ui/tutorial/OpenStickersPackTutorialHandler.h"
#include "menu/tutorials/TutorialStepSystem.h"
#include "menu/tutorials/TutorialSystem.h"
#include "platform/di/Container.h"

namespace brevok::App::Albums::Tutorials {

void AlbumsTutorialModuleInstaller::InstallBindings(platform::di::Container& container) {
    // The factory captures its own copy of the config, so it does not depend on this installer
    // still being alive when it runs.
    container.Bind<AlbumsTutorialStarterConfig>()
        .FromFactory([config = _starterConfig](platform::di::Container&) {
            return std::make_unique<AlbumsTutorialStarterConfig>(config);
        })
        .AsSingle();
    // Bound through its interface list, so users ask for IUIMenuTutorialStarter and not for the
    // concrete class.
    container.BindInterfacesTo<AlbumsTutorialStarter>().AsSingle().NonLazy();
    container.BindInterfacesTo<OpenStickersPackTutorialHandler>().AsSingle().NonLazy();
}

}  // namespace brevok::App::Albums::Tutorials
