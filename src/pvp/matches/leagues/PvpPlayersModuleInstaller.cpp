/*
 * Registers the player-side PvP services with the container, each as a single instance created
 * without waiting for a request. The constructors also take objects not bound here, such as the
 * settings store, the score and the league controller, so other bindings have to supply them.
 */
#include "pvp/matches/leagues/PvpPlayersModuleInstaller.h"

#include "app/project/AppStateHandler.h"
#include "battle/forces/ForcesBalance.h"
#include "battle/levels/ILevelController.h"
#include "battle/state/GameplayStateController.h"
#include "platform/di/Container.h"
#include "platform/loop/FrameLoop.h"
#include "platform/store/ISettingsStore.h"
#include "pvp/matches/config/IPvpAvailability.h"
#include "pvp/matches/config/PvpRewardsMetaConfigs.h"
#include "pvp/matches/database/PvpEnemiesController.h"
#include "pvp/matches/database/PvpEnemiesDataController.h"
#include "pvp/matches/database/PvpEnemiesGamesSimulator.h"
#include "pvp/matches/database/PvpEnemiesGamesSimulatorConfig.h"
#include "pvp/matches/leaderboard/PvpLeaderboardController.h"
#include "pvp/matches/leaderboard/PvpPlayerLeaderboardController.h"
#include "pvp/matches/leagues/IPvpPlayerScore.h"
#include "pvp/matches/leagues/PvpLeaguesController.h"
#include "pvp/matches/leagues/PvpPlayerDataController.h"
#include "pvp/matches/leagues/PvpPlayerLeagueController.h"
#include "pvp/matches/leaderboard/PvpLeaderboardActionAnalyticsHandler.h"
#include "pvp/matches/leagues/PvpPlayerRewardsController.h"
#include "pvp/matches/names/INamesGenerator.h"
#include "pvp/matches/names/PvpPlayersNamesGenerator.h"
#include "pvp/matches/random/PvpRandom.h"
#include "pvp/matches/random/PvpTools.h"
#include "services/analytics/events/BoostersAnalytics.h"
#include "skins/boosters/BoosterConfigurator.h"
#include "skins/boosters/BoosterInventoryService.h"

namespace brevok::Pvp {

void PvpPlayersModuleInstaller::InstallBindings(platform::di::Container& container) {
    // One shared instance matters because the profile lives in memory between saves; a second copy
    // would miss changes and overwrite them with its own.
    container.BindInterfacesAndSelfTo<PvpPlayerDataController>().AsSingle().NonLazy();
    // Bound with its interfaces because the score subscription is made in Initialize and released
    // in Dispose, which are reached through IInitializable and IDisposable.
    container.BindInterfacesAndSelfTo<PvpPlayerLeagueController>().AsSingle().NonLazy();
    container.BindInterfacesAndSelfTo<PvpPlayerLeaderboardController>().AsSingle().NonLazy();
    container.BindInterfacesAndSelfTo<PvpPlayersNamesGenerator>().AsSingle().NonLazy();
    container.Bind<PvpPlayerRewardsController>().AsSingle().NonLazy();
    // Bound after the controller that takes it by reference, so resolving has to wait until the
    // whole list is registered.
    container.Bind<PvpPlayerRewardsData>().AsSingle().NonLazy();
}

}  // namespace brevok::Pvp
