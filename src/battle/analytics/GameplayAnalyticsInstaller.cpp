/*
 * Registers one shared instance of each analytics class and lets the container connect them
 * through their Inject lists. NonLazy marks the objects to be built without waiting for another
 * class to ask for them.
 */
#include "battle/analytics/GameplayAnalyticsInstaller.h"

#include "battle/analytics/GameplayAnalytics.h"
#include "battle/analytics/GameplayAnalyticsHandler.h"
#include "battle/analytics/GameplayAnalyticsModeRouter.h"
#include "battle/analytics/GameplayCommonEventsDataProvider.h"
#include "battle/analytics/ILevelBotsAnalyticsDataProvider.h"
#include "battle/analytics/ILeaderAbilityUsage.h"
#include "battle/analytics/ISkinsAnalyticsDataProvider.h"
#include "battle/analytics/IStartBonusesAnalytics.h"
#include "battle/analytics/LevelLoadoutAnalyticsDataSaver.h"
#include "battle/analytics/UpgradesAnalyticsDataProvider.h"
#include "battle/completion/IFightersReinforcement.h"
#include "battle/gameplay/GameplayController.h"
#include "battle/levels/ILevelController.h"
#include "battle/levels/LevelController.h"
#include "battle/levels/LevelSystem.h"
#include "battle/progress/GameplayDataController.h"
#include "battle/state/GameplayStateController.h"
#include "battle/stats/IMetaController.h"
#include "platform/core/Clock.h"
#include "platform/di/Container.h"
#include "platform/store/ISettingsStore.h"
#include "services/analytics/core/Analytic.h"
#include "services/analytics/events/AttributionLevelProgressionAnalyticsWrapper.h"
#include "services/analytics/saves/AnalyticsEventsDataSaver.h"

namespace brevok::Gameplays::Analytics {

void GameplayAnalyticsInstaller::InstallBindings(platform::di::Container& container) {
    container.Bind<GameplayAnalytics>().AsSingle();
    // The bots' and the skins' providers are bound by their own subsystems, when the game has them.
    container.Bind<UpgradesAnalyticsDataProvider>().AsSingle().NonLazy();
    // Needs no NonLazy: the campaign handler takes it as a dependency, so it is built along with
    // the handler.
    container.Bind<LevelLoadoutAnalyticsDataSaver>().AsSingle();
    // Binding the interfaces as well as the class lets the router receive the handler in its list,
    // and lets the container call Initialize and Dispose. Without them no battle event would reach
    // it.
    container.BindInterfacesAndSelfTo<GameplayAnalyticsHandler>().AsSingle().NonLazy();
    container.Bind<GameplayAnalyticsModeRouter>().AsSingle().NonLazy();
    // No other class bound here takes this provider as a dependency, so NonLazy is what gets it
    // built.
    container.BindInterfacesAndSelfTo<GameplayCommonEventsDataProvider>().AsSingle().NonLazy();
}

}  // namespace brevok::Gameplays::Analytics
