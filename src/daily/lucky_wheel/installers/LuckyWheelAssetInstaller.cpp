/*
 * Registers the wheel's configuration, reward, ticket, analytics and tutorial classes with the
 * container. Each is a single shared instance, which the feature depends on: events raised by one
 * service must come from the same object that others subscribed to, and counters must be read
 * where they are changed. The includes also cover classes that the bound constructors take, such
 * as GameplayDataController and Analytic.
 */
#include "daily/lucky_wheel/installers/LuckyWheelAssetInstaller.h"

#include "app/info/IDateTimeProvider.h"
#include "app/remote_configs/RemoteConfigStorageManagers.h"
#include "battle/progress/GameplayDataController.h"
#include "daily/lucky_wheel/analytics/LuckyWheelActionAnalyticsHandler.h"
#include "daily/lucky_wheel/config/LuckyWheelAvailableStateProvider.h"
#include "daily/lucky_wheel/config/LuckyWheelConfig.h"
#include "daily/lucky_wheel/rewards/LuckyWheelPityDataProvider.h"
#include "daily/lucky_wheel/rewards/LuckyWheelPityService.h"
#include "daily/lucky_wheel/rewards/LuckyWheelRewardsConfig.h"
#include "daily/lucky_wheel/rewards/LuckyWheelRewardsDailyOrderService.h"
#include "daily/lucky_wheel/rewards/LuckyWheelRewardsService.h"
#include "daily/lucky_wheel/rewards/LuckyWheelRewardsViewProvider.h"
#include "daily/lucky_wheel/rewards/LuckyWheelSpinTransaction.h"
#include "daily/lucky_wheel/service/LuckyWheelService.h"
#include "daily/lucky_wheel/service/LuckyWheelSpinTutorialStarter.h"
#include "daily/lucky_wheel/tickets/LuckyWheelTicketsShopService.h"
#include "daily/lucky_wheel/tickets/WheelSpinsCurrencyController.h"
#include "daily/lucky_wheel/tickets/WheelSpinsFreeResetDataProvider.h"
#include "daily/lucky_wheel/tickets/WheelSpinsFreeResetService.h"
#include "daily/lucky_wheel/tickets/WheelTicketsDailyDataProvider.h"
#include "daily/lucky_wheel/tickets/WheelTicketsDailyService.h"
#include "economy/currencies/CurrenciesAnalyticsBridge.h"
#include "economy/currencies/CurrencyManager.h"
#include "economy/currencies/ui/CurrencyButtonClickService.h"
#include "economy/minishop/IMiniShopPopupController.h"
#include "economy/rewards/RewardSeams.h"
#include "economy/rewards/RewardsCollector.h"
#include "economy/rewards/RewardsEntitiesProvider.h"
#include "menu/shell/PopupDISpawnService.h"
#include "platform/di/Container.h"
#include "platform/store/ISettingsStore.h"
#include "services/analytics/core/Analytic.h"

namespace brevok::App::LuckyWheel {

void LuckyWheelAssetInstaller::InstallBindings(platform::di::Container& container) {
    container.Bind<LuckyWheelRemoteConfig>().AsSingle();
    // Its constructor takes the remote reader bound above and a LuckyWheelConfig, and keeps
    // references to both, so both must be resolvable and outlive it.
    container.Bind<LuckyWheelConfigWrapper>().AsSingle();
    // Bound under its interfaces as well as its own type, so its Initialize and Dispose hooks can
    // be found; its level subscription is made in Initialize. NonLazy has it created without
    // waiting for a request.
    container.BindInterfacesAndSelfTo<LuckyWheelAvailableStateProvider>().AsSingle().NonLazy();
    // Bound under its own type alone, yet NonLazy, so it is created even if no other class asks
    // for it.
    container.Bind<LuckyWheelRewardsDailyOrderService>().AsSingle().NonLazy();
    container.Bind<LuckyWheelRewardsViewProvider>().AsSingle();
    container.Bind<LuckyWheelPityDataProvider>().AsSingle();
    // The analytics snapshot reads the spins left from this same instance.
    container.Bind<LuckyWheelPityService>().AsSingle();
    container.Bind<LuckyWheelRewardsService>().AsSingle();
    container.Bind<LuckyWheelSpinTransaction>().AsSingle();
    container.BindInterfacesAndSelfTo<LuckyWheelService>().AsSingle().NonLazy();
    container.Bind<LuckyWheelTicketsShopService>().AsSingle();
    container.Bind<WheelSpinsFreeResetDataProvider>().AsSingle();
    container.BindInterfacesAndSelfTo<WheelSpinsCurrencyController>().AsSingle().NonLazy();
    container.Bind<WheelTicketsDailyDataProvider>().AsSingle();
    // Besides its hooks, this is the object whose claim event, free claim state and used spins the
    // analytics handler reads.
    container.BindInterfacesAndSelfTo<WheelTicketsDailyService>().AsSingle().NonLazy();
    container.BindInterfacesAndSelfTo<WheelSpinsFreeResetService>().AsSingle().NonLazy();
    // A second initialized instance would subscribe to the same events and report each action
    // twice.
    container.BindInterfacesAndSelfTo<LuckyWheelActionAnalyticsHandler>().AsSingle();
    container.BindInterfacesAndSelfTo<LuckyWheelSpinTutorialStarter>().AsSingle().NonLazy();
}

}  // namespace brevok::App::LuckyWheel
