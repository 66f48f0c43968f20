/*
 * Registers the four PvP analytics types with the container, each as a single shared instance, so
 * the objects that ask for one work on the same state. It creates nothing itself; the container
 * resolves constructor dependencies later.
 */
#include "pvp/matches/analytics/PvpAnalyticsModuleInstaller.h"

#include "battle/analytics/GameplayAnalytics.h"
#include "battle/analytics/LevelLoadoutAnalyticsDataSaver.h"
#include "battle/gameplay/GameplayController.h"
#include "battle/levels/ILevelController.h"
#include "battle/state/GameplayStateController.h"
#include "platform/core/Clock.h"
#include "platform/di/Container.h"
#include "platform/store/ISettingsStore.h"
#include "pvp/matches/analytics/PvpGameplayAnalytics.h"
#include "pvp/matches/analytics/PvpGameplayAnalyticsData.h"
#include "pvp/matches/analytics/PvpGameplayAnalyticsHandler.h"
#include "pvp/matches/leaderboard/PvpLeaderboardActionAnalyticsHandler.h"
#include "pvp/matches/leaderboard/PvpPlayerLeaderboardController.h"
#include "pvp/matches/leagues/IPvpPlayerScore.h"
#include "pvp/matches/leagues/PvpLeaguesController.h"
#include "pvp/matches/leagues/PvpPlayerDataController.h"
#include "pvp/matches/leagues/PvpPlayerLeagueController.h"
#include "services/analytics/core/Analytic.h"
#include "services/analytics/saves/AnalyticsEventsDataSaver.h"

namespace brevok::Pvp::Analytics {

void PvpAnalyticsModuleInstaller::InstallBindings(platform::di::Container& container) {
    container.Bind<PvpGameplayAnalytics>().AsSingle();
    container.Bind<PvpGameplayAnalyticsData>().AsSingle();
    // Bound under its interfaces as well as its own class, so both kinds of request reach one
    // object. NonLazy is needed because a handler that reacts to events must exist even if nobody
    // asks for it.
    container.BindInterfacesAndSelfTo<PvpGameplayAnalyticsHandler>().AsSingle().NonLazy();
    container.Bind<PvpLeaderboardActionAnalyticsHandler>().AsSingle();
}

}  // namespace brevok::Pvp::Analytics
