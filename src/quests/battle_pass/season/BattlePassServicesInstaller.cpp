/*
 * Registers the battle pass's services with the container, each as a single instance. The groups
 * depend on one another: the season change and season flow bound in the first group take the
 * rewards service and the presenter bound in the third. Calling one group alone therefore does not
 * give a working part of the pass. The clock, the level provider, the quest systems controller and
 * the popup service are constructor dependencies that are not bound here, so the container has to
 * get them elsewhere.
 */
#include "quests/battle_pass/season/BattlePassServicesInstaller.h"

#include "app/info/IDateTimeProvider.h"
#include "app/remote_configs/RemoteConfigStorageManagers.h"
#include "battle/progress/ILevelProvider.h"
#include "economy/currencies/CurrenciesAnalyticsBridge.h"
#include "economy/currencies/CurrencyManager.h"
#include "economy/rewards/RewardSeams.h"
#include "economy/rewards/RewardsCollector.h"
#include "economy/rewards/RewardsEntitiesProvider.h"
#include "menu/shell/PopupDISpawnService.h"
#include "monetization/purchases/IPurchasesFacade.h"
#include "monetization/purchases/registry/IAPPurchaseRegistry.h"
#include "offers/system/OfferSystemAnalytics.h"
#include "platform/di/Container.h"
#include "platform/store/ISettingsStore.h"
#include "quests/battle_pass/analytics/BattlePassAnalytics.h"
#include "quests/battle_pass/analytics/BattlePassAnalyticsHandler.h"
#include "quests/battle_pass/analytics/BattlePassAnalyticsStorage.h"
#include "quests/battle_pass/analytics/IBattlePassScreenEvents.h"
#include "quests/battle_pass/claims/BattlePassRewardClaimsFactory.h"
#include "quests/battle_pass/claims/BattlePassRewardEntityFactory.h"
#include "quests/battle_pass/claims/BattlePassRewardsPresenter.h"
#include "quests/battle_pass/claims/BattlePassRewardsProvider.h"
#include "quests/battle_pass/claims/BattlePassRewardsService.h"
#include "quests/battle_pass/premium/BattlePassLevelPurchaseService.h"
#include "quests/battle_pass/premium/BattlePassPremiumActivationService.h"
#include "quests/battle_pass/premium/BattlePassPremiumProductProvider.h"
#include "quests/battle_pass/premium/BattlePassPremiumPurchaseService.h"
#include "quests/battle_pass/progress/BattlePassPointsService.h"
#include "quests/battle_pass/progress/BattlePassProgressProvider.h"
#include "quests/battle_pass/progress/BattlePassRuntimeRepository.h"
#include "quests/battle_pass/progress/BattlePassStateService.h"
#include "quests/battle_pass/progress/BattlePassTrophyRoadPointsBridge.h"
#include "quests/battle_pass/season/BattlePassAvailabilityService.h"
#include "quests/battle_pass/season/BattlePassCatalogProvider.h"
#include "quests/battle_pass/season/BattlePassCurrentSeasonProvider.h"
#include "quests/battle_pass/season/BattlePassPopupSeasonChangeWatcher.h"
#include "quests/battle_pass/season/BattlePassPopupService.h"
#include "quests/battle_pass/season/BattlePassRemoteConfig.h"
#include "quests/battle_pass/season/BattlePassSchedule.h"
#include "quests/battle_pass/season/BattlePassSeasonChangeService.h"
#include "quests/battle_pass/season/BattlePassSeasonChangeWindowQueueHandler.h"
#include "quests/battle_pass/season/BattlePassSeasonFlowService.h"
#include "quests/battle_pass/season/BattlePassSeasonStarter.h"
#include "quests/library/model/QuestsCollectionIdContainer.h"
#include "quests/library/systems/QuestSystemsController.h"
#include "quests/trophy_road/points/TrophyRoadPointsService.h"
#include "services/analytics/core/Analytic.h"

namespace brevok::BattlePass {

// Binds the season's data, the decision to change it, and the two routes that carry the change
// out: the quiet starter and the visible flow.
void BattlePassServicesInstaller::InstallSeason(platform::di::Container& container) {
    container.Bind<BattlePassCatalogProvider>().AsSingle();
    container.Bind<BattlePassSchedule>().AsSingle();
    container.Bind<BattlePassRuntimeRepository>().AsSingle();
    container.Bind<BattlePassStateService>().AsSingle();
    container.Bind<BattlePassCurrentSeasonProvider>().AsSingle();
    container.Bind<BattlePassRemoteConfig>().AsSingle();
    // Bound by class as well as by interface, because the change service, the flow and the starter
    // take the concrete type.
    container.BindInterfacesAndSelfTo<BattlePassAvailabilityService>().AsSingle().NonLazy();
    // Has to be single: the request flag is a member, so a request made on one instance would go
    // unseen by a starter or flow holding another.
    container.Bind<BattlePassSeasonChangeService>().AsSingle();
    // Made at start because its Initialize subscribes to the level and quest events and makes the
    // first attempt. Its work comes through its hooks, so the class itself is not bound.
    container.BindInterfacesTo<BattlePassSeasonStarter>().AsSingle().NonLazy();
    // Needs BattlePassRewardsPresenter from InstallRewards and the popup service from the caller's
    // own bindings before it can be resolved.
    container.Bind<BattlePassSeasonFlowService>().AsSingle();
    // Reached only as an IOrderedShowWindow. It subscribes to nothing, so it can wait until the
    // window queue is resolved.
    container.BindInterfacesTo<BattlePassSeasonChangeWindowQueueHandler>().AsSingle();
    container.BindInterfacesAndSelfTo<BattlePassPopupSeasonChangeWatcher>().AsSingle();
}

// Binds how progress is read, how points are added and how levels are bought; only the trophy road
// bridge is made without being asked for.
void BattlePassServicesInstaller::InstallProgress(platform::di::Container& container) {
    container.Bind<BattlePassProgressProvider>().AsSingle();
    container.Bind<BattlePassPointsService>().AsSingle();
    container.Bind<BattlePassLevelPurchaseService>().AsSingle();
    container.BindInterfacesAndSelfTo<BattlePassTrophyRoadPointsBridge>().AsSingle().NonLazy();
}

// Everything here is made on demand. The season group already refers to two of these services, so
// leaving this call out breaks season changes too.
void BattlePassServicesInstaller::InstallRewards(platform::di::Container& container) {
    container.Bind<BattlePassRewardsProvider>().AsSingle();
    container.Bind<BattlePassRewardEntityFactory>().AsSingle();
    container.Bind<BattlePassRewardClaimsFactory>().AsSingle();
    container.Bind<BattlePassRewardsPresenter>().AsSingle();
    // The season change service takes this same instance to grant what was still claimable when a
    // season ends.
    container.Bind<BattlePassRewardsService>().AsSingle();
}

// The product provider waits for its first user, while the purchase and activation services are
// made at start.
void BattlePassServicesInstaller::InstallPremium(platform::di::Container& container) {
    container.Bind<BattlePassPremiumProductProvider>().AsSingle();
    container.BindInterfacesAndSelfTo<BattlePassPremiumPurchaseService>().AsSingle().NonLazy();
    container.BindInterfacesAndSelfTo<BattlePassPremiumActivationService>().AsSingle().NonLazy();
}

// The handler is made at start, so whatever it depends on has to be bound by then; the other two
// are made when first needed.
void BattlePassServicesInstaller::InstallAnalytics(platform::di::Container& container) {
    container.Bind<BattlePassAnalytics>().AsSingle();
    container.Bind<BattlePassAnalyticsStorage>().AsSingle();
    container.BindInterfacesAndSelfTo<BattlePassAnalyticsHandler>().AsSingle().NonLazy();
}

}  // namespace brevok::BattlePass
