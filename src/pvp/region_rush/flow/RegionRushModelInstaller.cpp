/*
 * Registers the race's classes in the given container as single instances, so the constructor
 * references that link them lead to the same objects. RegionRushProvider is the front through
 * which the flags, flow, data, rewards and ids are reached, and RegionRushSystems gathers the
 * eight systems that take part in transitions. Sharing matters most for the classes that cache
 * stored values or hold listeners, such as the state system, the event counter and the events hub.
 */
#include "pvp/region_rush/flow/RegionRushModelInstaller.h"

#include "app/info/IDateTimeProvider.h"
#include "app/remote_configs/RemoteConfigStorageManagers.h"
#include "battle/meta/SoftByLevelRewardCalculator.h"
#include "battle/progress/ILevelProvider.h"
#include "economy/rewards/RewardSeams.h"
#include "economy/rewards/RewardsCollector.h"
#include "economy/rewards/RewardsEntitiesProvider.h"
#include "economy/rewards/RewardsTooltipsDataProvider.h"
#include "platform/core/Clock.h"
#include "platform/di/Container.h"
#include "platform/loop/FrameLoop.h"
#include "platform/store/ISettingsStore.h"
#include "pvp/matches/names/INamesGenerator.h"
#include "pvp/region_rush/analytics/RegionRushAnalytics.h"
#include "pvp/region_rush/flow/RegionRushAutoStartController.h"
#include "pvp/region_rush/flow/RegionRushDataProvider.h"
#include "pvp/region_rush/flow/RegionRushFlowController.h"
#include "pvp/region_rush/flow/RegionRushFlowProvider.h"
#include "pvp/region_rush/flow/RegionRushProvider.h"
#include "pvp/region_rush/flow/RegionRushSeams.h"
#include "pvp/region_rush/flow/RegionRushStateProvider.h"
#include "pvp/region_rush/flow/RegionRushSystems.h"
#include "pvp/region_rush/model/RegionRushEventCounterDataProvider.h"
#include "pvp/region_rush/model/RegionRushEventsProvider.h"
#include "pvp/region_rush/model/RegionRushRandom.h"
#include "pvp/region_rush/model/RegionRushStateSystem.h"
#include "pvp/region_rush/model/RegionRushTimerSystem.h"
#include "pvp/region_rush/model/RegionRushUniqueIdSystem.h"
#include "pvp/region_rush/rivals/IRegionRushSkins.h"
#include "pvp/region_rush/rivals/RegionRushBotDataContainer.h"
#include "pvp/region_rush/rivals/RegionRushBotDataController.h"
#include "pvp/region_rush/rivals/RegionRushBotSimulator.h"
#include "pvp/region_rush/rivals/RegionRushLeaderboardController.h"
#include "pvp/region_rush/rivals/RegionRushLeaderboardEntityDataFactory.h"
#include "pvp/region_rush/rivals/RegionRushLeaderboardPositionsService.h"
#include "pvp/region_rush/stages/RegionRushConfigWrapper.h"
#include "pvp/region_rush/stages/RegionRushCurrencyByLevelRewardsSystem.h"
#include "pvp/region_rush/stages/RegionRushPlayerWinStreakSystem.h"
#include "pvp/region_rush/stages/RegionRushRemoteConfig.h"
#include "pvp/region_rush/stages/RegionRushRewardsIssueService.h"
#include "pvp/region_rush/stages/RegionRushRewardsSystem.h"
#include "pvp/region_rush/stages/RegionRushStageController.h"
#include "services/analytics/events/MetaProgressionAnalytics.h"
#include "services/analytics/events/RegularEventsAnalytics.h"

namespace brevok::RegionRush {

// Works on a container it neither owns nor keeps and returns nothing, so callers reach the bound
// objects by resolving them from that container.
void InstallRegionRushModel(platform::di::Container& container) {
    // Core services, then rewards, then rivals; the hooks run in this order.
    container.BindInterfacesAndSelfTo<RegionRushProvider>().AsSingle();
    container.Bind<RegionRushStateProvider>().AsSingle();
    container.Bind<RegionRushFlowProvider>().AsSingle();
    container.Bind<RegionRushDataProvider>().AsSingle();
    // Those who raise events and those who listen must share one hub: the listeners and the expiry
    // handler live in the instance, so an event raised on a second hub would not reach them.
    container.Bind<RegionRushEventsProvider>().AsSingle();
    container.Bind<RegionRushStageController>().AsSingle();
    container.BindInterfacesAndSelfTo<RegionRushFlowController>().AsSingle();
    container.Bind<RegionRushPlayerWinStreakSystem>().AsSingle();
    container.BindInterfacesAndSelfTo<RegionRushTimerSystem>().AsSingle();
    container.Bind<RegionRushUniqueIdSystem>().AsSingle();
    // The count is cached at construction, so two instances that both read 4 would each write 5
    // and one start would be lost.
    container.Bind<RegionRushEventCounterDataProvider>().AsSingle();
    // RegionRushProvider hands this same object out as the activation state, and the mini shop's
    // relay subscribes to its event there; a separate instance would change flags that those
    // subscribers never hear about.
    container.BindInterfacesAndSelfTo<RegionRushStateSystem>().AsSingle();
    container.BindInterfacesAndSelfTo<RegionRushRewardsSystem>().AsSingle();
    container.Bind<RegionRushCurrencyByLevelRewardsSystem>().AsSingle();
    container.Bind<RegionRushRewardsProvider>().AsSingle();
    container.BindInterfacesAndSelfTo<RegionRushRewardsIssueService>().AsSingle();
    container.BindInterfacesAndSelfTo<RegionRushBotSimulatorTimerSystem>().AsSingle();
    container.BindInterfacesAndSelfTo<RegionRushBotSimulatorSystem>().AsSingle();
    container.Bind<RegionRushBotDataContainer>().AsSingle();
    container.Bind<RegionRushBotDataController>().AsSingle();
    container.Bind<RegionRushBotSimulatorCalculations>().AsSingle();
    // The order in which transitions visit the systems comes from this class's constructor and not
    // from the bindings above, so moving a binding can change the order of the container's hooks
    // but not that of the transitions.
    container.Bind<RegionRushSystems>().AsSingle();
    // One generator gives a seeded run one sequence of draws; a second one built from the same run
    // seed would repeat the first one's numbers.
    container.Bind<RegionRushRandom>().AsSingle();
    container.Bind<RegionRushAnalytics>().AsSingle();
    // Configuration and the read side.
    container.Bind<RegionRushConfigWrapper>().AsSingle();
    container.Bind<RegionRushRemoteConfig>().AsSingle();
    container.Bind<RegionRushRemoteConfigWrapper>().AsSingle();
    container.Bind<RegionRushActivationCheckerByRules>().AsSingle();
    container.Bind<RegionRushLeaderboardPositionsService>().AsSingle();
    container.Bind<RegionRushLeaderboardEntityDataFactory>().AsSingle();
    container.Bind<RegionRushLeaderboardController>().AsSingle();
    // Bound by its interface alone, since the notifications need only the stage start and have no
    // use for the concrete type.
    container.BindInterfacesTo<RegionRushNotificationsSource>().AsSingle();
    // Last: it may activate and load the race, which the controllers above must already hear.
    container.BindInterfacesAndSelfTo<RegionRushAutoStartController>().AsSingle().NonLazy();
}

}  // namespace brevok::RegionRush
