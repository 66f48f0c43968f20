/*
 * Fills the container with the album UI's services, each as one shared instance. Nothing is
 * constructed by hand here: types that need collaborators name them in their Inject alias, and
 * those must be resolvable from the container as well.
 */
#include "albums/ui/screen/AlbumsPopupsModuleInstaller.h"

#include "albums/core/config/AlbumConfigsContainer.h"
#include "albums/core/config/AlbumsConfigProvider.h"
#include "albums/core/data/AlbumsCurrentRuntimeDataController.h"
#include "albums/core/generation/AlbumGeneratorController.h"
#include "albums/core/window/AlbumsCompletedAlbumController.h"
#include "albums/core/window/AlbumsCompletedStickerSetController.h"
#include "albums/ui/popups/AlbumsPopupController.h"
#include "albums/ui/popups/AlbumsPopupProviders.h"
#include "albums/ui/screen/AlbumScreenCompletionCheck.h"
#include "albums/ui/screen/AlbumsTabSource.h"
#include "platform/di/Container.h"

namespace brevok::App::Albums::UI {

void AlbumsPopupsModuleInstaller::InstallBindings(platform::di::Container& container) const {
    container.Bind<StickersSetPopupProvider>().AsSingle();
    container.Bind<StickersSetRewardsPopupProvider>().AsSingle();
    container.Bind<StickerPreviewPopupProvider>().AsSingle();
    container.Bind<AlbumRulesPopupProvider>().AsSingle();
    container.Bind<AlbumExpirationPopupProvider>().AsSingle();
    container.Bind<AlbumGeneratedPopupProvider>().AsSingle();
    container.Bind<StarsStorePopupProvider>().AsSingle();
    // Reachable both as itself and through its interfaces, with a single instance behind them all.
    container.BindInterfacesAndSelfTo<AlbumsPopupController>().AsSingle();
    container.Bind<AlbumScreenCompletionCheck>().AsSingle();
    // Bound through its interface only, so users ask for IAlbumsTabSource and do not depend on the
    // concrete class.
    container.BindInterfacesTo<AlbumsTabSource>().AsSingle();
}

}  // namespace brevok::App::Albums::UI
