#include "economy/minishop/MiniShopAssetInstallers.h"

#include <memory>
#include <typeinfo>

#include "app/remote_configs/RemoteConfigStorageManager.h"
#include "battle/progress/ILevelProvider.h"
#include "battle/start/GameStarterService.h"
#include "economy/currencies/CurrencyManager.h"
#include "economy/minishop/IMiniShopFragments.h"
#include "economy/minishop/MiniShopFeatureAvailabilityProviders.h"
#include "economy/minishop/MiniShopFeatureNavigationHandlers.h"
#include "economy/minishop/MiniShopGameAvailabilityProviders.h"
#include "economy/minishop/MiniShopGameNavigationHandler.h"
#include "economy/minishop/MiniShopPopupController.h"
#include "economy/minishop/MiniShopSourceAvailabilityRouter.h"
#include "economy/minishop/MiniShopSourceNavigationRouter.h"
#include "economy/minishop/MiniShopSourcesProvider.h"
#include "economy/minishop/MiniShopStoreAvailabilityProvider.h"
#include "economy/minishop/MiniShopStoreNavigationHandler.h"
#include "economy/minishop/MiniStorePopupController.h"
#include "economy/minishop/MiniStoresRemoteConfig.h"
#include "economy/store/screen/StoreNavigationService.h"
#include "menu/bottom_menu/BottomMenuTabsController.h"
#include "menu/shell/PopupDISpawnService.h"
#include "menu/shell/UIRemoteConfigs.h"
#include "platform/connectivity/Connectivity.h"
#include "platform/di/Container.h"

namespace brevok::MiniShop {
namespace {

template <class Interface, class ClosedFeature>
void BindClosedUnlessBound(platform::di::Container& container) {
    if (!container.HasBinding(typeid(Interface))) {
        container.BindInterfacesTo<ClosedFeature>().AsSingle();
    }
}

}  // namespace

void MiniStoresAssetInstaller::InstallBindings(platform::di::Container& container) {
    // NonLazy asks for both objects at startup rather than at first use; the mini shop below
    // leaves its own lazy.
    container.BindInterfacesTo<MiniStorePopupController>().AsSingle().NonLazy();
    container.Bind<MiniStoresRemoteConfig>().AsSingle().NonLazy();
}

void MiniShopAssetInstaller::InstallBindings(platform::di::Container& container) {
    // The factory holds its own copy of the config, so it does not depend on the installer staying
    // alive; the container then gets a further copy to share, by AsSingle.
    container.Bind<MiniShopSourcesConfig>()
        .FromFactory([config = _sourcesConfig](platform::di::Container&) {
            return std::make_unique<MiniShopSourcesConfig>(config);
        })
        .AsSingle();
    container.Bind<MiniShopSourcesProvider>().AsSingle();
    container.BindInterfacesAndSelfTo<MiniShopPopupController>().AsSingle();
    container.Bind<MiniStoresRemoteConfig>().AsSingle();

    BindClosedUnlessBound<IMiniShopQuests, ClosedMiniShopQuests>(container);
    BindClosedUnlessBound<IMiniShopPvp, ClosedMiniShopPvp>(container);
    BindClosedUnlessBound<IMiniShopRegionRush, ClosedMiniShopRegionRush>(container);
    // Idle earning and lucky wheel share one closed template, instantiated with the interface it
    // stands in for.
    BindClosedUnlessBound<IMiniShopIdleEarning, ClosedMiniShopCallbackFeature<IMiniShopIdleEarning>>(
        container);
    BindClosedUnlessBound<IMiniShopLuckyWheel, ClosedMiniShopCallbackFeature<IMiniShopLuckyWheel>>(container);
    BindClosedUnlessBound<IMiniShopDailyOperations, ClosedMiniShopDailyOperations>(container);
    BindClosedUnlessBound<IMiniShopWheelTickets, ClosedMiniShopWheelTickets>(container);

    container.BindInterfacesTo<MiniShopGameNavigationHandler>().AsSingle();
    container.BindInterfacesTo<MiniShopStoreNavigationHandler>().AsSingle();
    container.BindInterfacesTo<MiniShopQuestNavigationHandler>().AsSingle();
    container.BindInterfacesTo<MiniShopIdleEarningNavigationHandler>().AsSingle();
    container.BindInterfacesTo<MiniShopDailyOperationsNavigationHandler>().AsSingle();
    container.BindInterfacesTo<MiniShopLuckyWheelNavigationHandler>().AsSingle();
    container.BindInterfacesTo<MiniShopRegionRushNavigationHandler>().AsSingle();
    container.Bind<MiniShopSourceNavigationRouter>().AsSingle();

    // The quest, daily operations, region rush, lucky wheel and idle earning providers name the
    // same interface, so a further source of that kind needs its own line here to be bound.
    container.BindInterfacesTo<MiniShopMainSagaAvailabilityProvider>().AsSingle();
    container.BindInterfacesTo<MiniShopPvpAvailabilityProvider>().AsSingle();
    container.BindInterfacesTo<MiniShopQuestAvailabilityProvider>().AsSingle();
    container.BindInterfacesTo<MiniShopDailyOperationsAvailabilityProvider>().AsSingle();
    container.BindInterfacesTo<MiniShopRegionRushAvailabilityProvider>().AsSingle();
    container.BindInterfacesTo<MiniShopStoreAvailabilityProvider>().AsSingle();
    container.BindInterfacesTo<MiniShopLuckyWheelAvailabilityProvider>().AsSingle();
    container.BindInterfacesTo<MiniShopIdleEarningAvailabilityProvider>().AsSingle();
    container.BindInterfacesAndSelfTo<MiniShopSourceAvailabilityRouter>().AsSingle();
}

}  // namespace brevok::MiniShop
