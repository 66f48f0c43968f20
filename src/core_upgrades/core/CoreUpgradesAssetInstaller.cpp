/*
 * Fills a dependency container with the core-upgrades services, each bound as a single shared
 * instance. The classes then meet through constructor injection: the ads-mode controller, for one,
 * receives the strategy factory, config wrapper, service and events gate bound beside it, plus the
 * rewarded-ads state. The last binding depends on what the container already holds, so this
 * installer is sensitive to the order in which installers run.
 */
#include "core_upgrades/core/CoreUpgradesAssetInstaller.h"

#include "app/remote_configs/RemoteConfigStorageManager.h"
#include "battle/stats/IUpgradesController.h"
#include "battle/stats/StatsController.h"
#include "core_upgrades/core/ads/AdsModeStrategyFactory.h"
#include "core_upgrades/core/ads/AdsRewardsServiceState.h"
#include "core_upgrades/core/ads/CoreUpgradesAdsModeController.h"
#include "core_upgrades/core/analytics/CoreUpgradesAnalytics.h"
#include "core_upgrades/core/config/CoreUpgradesConfig.h"
#include "core_upgrades/core/config/CoreUpgradesConfigWrapper.h"
#include "core_upgrades/core/config/CoreUpgradesRemoteConfig.h"
#include "core_upgrades/core/gate/CoreUpgradesExternalEventsGate.h"
#include "core_upgrades/core/model/CoreUpgradesAutoLeveling.h"
#include "core_upgrades/core/model/CoreUpgradesCollectedRankTracker.h"
#include "core_upgrades/core/model/CoreUpgradesRankEvaluator.h"
#include "core_upgrades/core/model/CoreUpgradesService.h"
#include "core_upgrades/core/model/CoreUpgradesStageEvaluator.h"
#include "core_upgrades/core/rewards/CoreUpgradesProgressBarDataFactory.h"
#include "core_upgrades/core/rewards/CoreUpgradesRewardFactory.h"
#include "core_upgrades/core/rewards/CoreUpgradesRewardsProvider.h"
#include "economy/currencies/CurrenciesAnalyticsBridge.h"
#include "economy/currencies/CurrencyManager.h"
#include "economy/rewards/RewardsEntitiesProvider.h"
#include "platform/di/Container.h"
#include "platform/store/ISettingsStore.h"
#include "services/analytics/core/Analytic.h"
#include "skins/upgrades/UpgradeItemDataProvider.h"
#include "skins/upgrades/UpgradesController.h"

namespace brevok::CoreUpgrades {

void CoreUpgradesAssetInstaller::InstallBindings(platform::di::Container& container) {
    container.BindInterfacesAndSelfTo<CoreUpgradesService>().AsSingle().NonLazy();
    container.BindInterfacesAndSelfTo<CoreUpgradesExternalEventsGate>().AsSingle();
    container.Bind<Analytics::CoreUpgradesAnalytics>().AsSingle();
    container.Bind<CoreUpgradesAutoLeveling>().AsSingle();
    container.Bind<CoreUpgradesRewardFactory>().AsSingle();
    container.Bind<CoreUpgradesRewardsProvider>().AsSingle();
    container.Bind<CoreUpgradesStageEvaluator>().AsSingle();
    // The interfaces are bound along with the class because it is an IInitializable and
    // IDisposable: Initialize makes its subscriptions and starts the choice of mode, and Dispose
    // drops them.
    container.BindInterfacesAndSelfTo<CoreUpgradesAdsModeController>().AsSingle().NonLazy();
    container.Bind<AdsModeStrategyFactory>().AsSingle();
    container.Bind<CoreUpgradesCollectedRankTracker>().AsSingle();
    container.Bind<CoreUpgradesRankEvaluator>().AsSingle();
    container.Bind<CoreUpgradesProgressBarDataFactory>().AsSingle();
    container.Bind<CoreUpgradesRemoteConfig>().AsSingle();
    container.BindInterfacesAndSelfTo<CoreUpgradesConfigWrapper>().AsSingle();
    // An IRewardedAdsState that is already bound wins, so another implementation has to be bound
    // before this installer runs.
    if (!container.HasBinding(typeid(IRewardedAdsState))) {
        // Only the interface is bound here, so consumers must ask for IRewardedAdsState and not
        // for the adapter class.
        container.BindInterfacesTo<AdsRewardsServiceState>().AsSingle();
    }
}

}  // namespace brevok::CoreUpgrades
