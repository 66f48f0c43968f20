/*
 * Registers the builder of league rows with the container as a single shared instance that is not
 * left to be created on demand.
 */
#include "pvp/matches/leaderboard/PvpLeaderboardsModuleInstaller.h"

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
#include "pvp/matches/database/PvpEnemiesGamesSimulatorConfig.h"
#include "pvp/matches/leaderboard/PvpLeaderboardController.h"
#include "pvp/matches/leaderboard/PvpLeaderboardItemData.h"
#include "pvp/matches/leagues/IPvpPlayerScore.h"
#include "pvp/matches/leagues/PvpLeaguesController.h"
#include "pvp/matches/leagues/PvpPlayerDataController.h"
#include "pvp/matches/leagues/PvpPlayerLeagueController.h"
#include "pvp/matches/names/INamesGenerator.h"
#include "pvp/matches/names/PvpPlayersNamesGenerator.h"
#include "pvp/matches/random/PvpRandom.h"
#include "pvp/matches/random/PvpTools.h"

namespace brevok::Pvp {

// The builder takes the leaderboard config, the enemies controller and the leagues controller by
// reference, so the container has to be able to supply all three. As a single instance it also
// shares one scratch vector among its users, so it must not be called from several threads at
// once.
void PvpLeaderboardsModuleInstaller::InstallBindings(platform::di::Container& container) {
    container.BindInterfacesAndSelfTo<PvpLeaderboardController>().AsSingle().NonLazy();
}

}  // namespace brevok::Pvp
