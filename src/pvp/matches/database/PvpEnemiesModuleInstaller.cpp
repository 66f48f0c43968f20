/*
 * Registers the PvP opponents' services in the dependency container, with a single shared instance
 * for each binding. Services marked NonLazy are created at start without waiting for a request, as
 * they work in the background or listen to the battle; the others are built when something first
 * asks for them. The bots' reactions config is made by a factory from the copy this installer was
 * given, and the emotions controller is bound last.
 */
#include "pvp/matches/database/PvpEnemiesModuleInstaller.h"

#include "app/project/AppStateHandler.h"
#include "battle/forces/ForcesBalance.h"
#include "battle/levels/ILevelController.h"
#include "battle/state/GameplayStateController.h"
#include "platform/di/Container.h"
#include "platform/loop/FrameLoop.h"
#include "platform/store/ISettingsStore.h"
#include "pvp/matches/config/IPvpAvailability.h"
#include "pvp/matches/config/PvpRewardsMetaConfigs.h"
#include "pvp/matches/database/PvpActiveEnemiesController.h"
#include "pvp/matches/database/PvpActiveEnemiesStatesHandler.h"
#include "pvp/matches/database/PvpEnemiesController.h"
#include "pvp/matches/database/PvpEnemiesDataController.h"
#include "pvp/matches/database/PvpEnemiesGameDataController.h"
#include "pvp/matches/database/PvpEnemiesGameResultHandler.h"
#include "pvp/matches/database/PvpEnemiesGamesSimulator.h"
#include "pvp/matches/database/PvpEnemiesGamesSimulatorConfig.h"
#include "pvp/matches/emoticons/PvpEmoticonsController.h"
#include "pvp/matches/emoticons/PvpEnemiesEmotionsController.h"
#include "pvp/matches/leaderboard/PvpLeaderboardController.h"
#include "pvp/matches/leagues/IPvpPlayerScore.h"
#include "pvp/matches/leagues/PvpLeaguesController.h"
#include "pvp/matches/leagues/PvpPlayerDataController.h"
#include "pvp/matches/leagues/PvpPlayerLeagueController.h"
#include "pvp/matches/names/INamesGenerator.h"
#include "pvp/matches/names/PvpPlayersNamesGenerator.h"
#include "pvp/matches/random/PvpRandom.h"
#include "pvp/matches/random/PvpTools.h"

namespace brevok::Pvp {

void PvpEnemiesModuleInstaller::InstallBindings(platform::di::Container& container) {
    // Not marked NonLazy, so it comes into being through whichever service first needs it, such as
    // one of the eager ones below.
    container.Bind<PvpEnemiesController>().AsSingle();
    container.BindInterfacesAndSelfTo<PvpEnemiesDataController>().AsSingle().NonLazy();
    container.BindInterfacesTo<PvpEnemiesGameResultHandler>().AsSingle().NonLazy();
    container.Bind<PvpEnemiesGameDataController>().AsSingle();
    container.BindInterfacesAndSelfTo<PvpEnemiesGamesSimulator>().AsSingle().NonLazy();
    container.BindInterfacesAndSelfTo<PvpActiveEnemiesStatesHandler>().AsSingle().NonLazy();
    container.Bind<PvpActiveEnemiesController>().AsSingle();
    // The lambda captures its own copy of the reactions config rather than this, so the factory
    // stays valid even if it runs after the installer has been destroyed. The container then owns
    // a second copy, made on the single call.
    container.Bind<Emoticons::PvpEnemiesEmotionsConfig>()
        .FromFactory([emotions = _emotions](platform::di::Container&) {
            return std::make_unique<Emoticons::PvpEnemiesEmotionsConfig>(emotions);
        })
        .AsSingle();
    container.BindInterfacesTo<Enemies::PvpEnemiesEmotionsController>().AsSingle().NonLazy();
}

}  // namespace brevok::Pvp
