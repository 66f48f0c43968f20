/*
 * Registers the classes behind the sticker packs, their automatic grants, the completion rewards
 * and the window queue, each as a single instance. What gets registered depends on whether the
 * container already has a popup controller and on the two developer flags given to the
 * constructor. Because of the popup check, the place of this installer among the others matters.
 */
#include "albums/core/AlbumsPacksInstaller.h"

#include "albums/core/analytics/AlbumActionAnalytics.h"
#include "albums/core/analytics/AlbumsAnalyticsService.h"
#include "albums/core/analytics/AlbumsItemReceiveAnalytics.h"
#include "albums/core/analytics/StickerActionAnalytics.h"
#include "albums/core/config/AlbumsConfigProvider.h"
#include "albums/core/currency/AlbumStarsCurrencyProvider.h"
#include "albums/core/data/AlbumsCurrentRuntimeDataController.h"
#include "albums/core/data/AlbumsPrefsProvider.h"
#include "albums/core/data/AlbumsSystem.h"
#include "albums/core/devtools/AlbumsDevActions.h"
#include "albums/core/devtools/AlbumsDevTool.h"
#include "albums/core/devtools/UIAlbumsDevButton.h"
#include "albums/core/generation/AlbumGeneratorController.h"
#include "albums/core/grants/AlbumsAutoPackGrantController.h"
#include "albums/core/grants/AlbumsPacksDailyGrantMechanic.h"
#include "albums/core/grants/AlbumsPacksStartPackGrantMechanic.h"
#include "albums/core/packs/AlbumsStickerPackRewardIcons.h"
#include "albums/core/packs/AlbumStickersPackStyleProvider.h"
#include "albums/core/packs/AlbumsStickerPackProvider.h"
#include "albums/core/packs/AlbumsStickerPackQueueStorage.h"
#include "albums/core/packs/AlbumsStickerPackRewardsGenerator.h"
#include "albums/core/packs/AlbumsStickerPackRewardsIssueService.h"
#include "albums/core/packs/AlbumsStickerRuntimeDataResolver.h"
#include "albums/core/window/AlbumsCompletedAlbumController.h"
#include "albums/core/window/AlbumsCompletedStickerSetController.h"
#include "albums/core/window/AlbumsWindowQueueHandler.h"
#include "albums/core/window/IAlbumsPopupController.h"
#include "app/info/IDateTimeProvider.h"
#include "battle/progress/ILevelProvider.h"
#include "economy/rewards/RewardSeams.h"
#include "economy/rewards/RewardsCollector.h"
#include "economy/rewards/RewardsEntitiesProvider.h"
#include "platform/devpanel/BaseDevToolHandler.h"
#include "platform/devpanel/DevToolController.h"
#include "platform/di/Container.h"
#include "platform/store/ISettingsStore.h"
#include "skins/boosters/PityTimerProvider.h"

namespace brevok::App::Albums {

void AlbumsPacksInstaller::InstallBindings(platform::di::Container& container) {
    container.Bind<AlbumsStickerPackQueueStorage>().AsSingle();
    container.Bind<AlbumStickersPackStyleProvider>().AsSingle();
    container.BindInterfacesTo<AlbumsStickerPackRewardIcons>().AsSingle();
    container.Bind<AlbumsStickerRuntimeDataResolver>().AsSingle();
    container.Bind<AlbumsStickerPackRewardsGenerator>().AsSingle();
    container.Bind<AlbumsStickerPackRewardsIssueService>().AsSingle();
    // The one NonLazy binding here. It is bound by its interfaces as well as its own type, so code
    // that knows only a queue interface and code that knows the class share one provider and one
    // queue.
    container.BindInterfacesAndSelfTo<AlbumsStickerPackProvider>().AsSingle().NonLazy();

    // Registering these grants nothing by itself; other code has to ask for them and run them.
    container.Bind<AlbumsPacksStartPackGrantMechanic>().AsSingle();
    container.Bind<AlbumsPacksDailyGrantMechanic>().AsSingle();
    container.Bind<AlbumsAutoPackGrantController>().AsSingle();

    // A controller bound earlier wins and the immediate one is left out. An installer that brings
    // its own must therefore run before this one; run later, it would add a second binding for the
    // same interface.
    if (!container.HasBinding(typeid(IAlbumsPopupController))) {
        container.BindInterfacesTo<ImmediateAlbumsPopupController>().AsSingle();
    }
    container.Bind<AlbumsCompletedStickerSetController>().AsSingle();
    container.Bind<AlbumsCompletedAlbumController>().AsSingle();
    container.BindInterfacesAndSelfTo<AlbumsWindowQueueHandler>().AsSingle();

    // Bound whatever the flags say; they decide only about the page and the buttons below. With
    // devPanel false and devButtons true, for example, the buttons are bound and the page is not.
    container.Bind<DevTools::AlbumsDevActions>().AsSingle();
    if (_devPanel) {
        // Registered under the base type, so code that asks for BaseDevToolHandler gets the page
        // without knowing its class.
        container.Bind<platform::BaseDevToolHandler>().To<DevTools::AlbumsDevTool>().AsSingle();
    }
    if (_devButtons) {
        container.Bind<DevTools::AlbumsDevButtons>().AsSingle();
    }
}

}  // namespace brevok::App::Albums
