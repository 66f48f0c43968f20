/*
 * Declares which PvP services the container can build, and which of them it builds eagerly. The
 * app installer binds the core of the match flow and then passes the same container to each
 * module, so the bindings of the core and of the modules can depend on each other. The levels and
 * scores installers are two such modules and take effect only when they are in the list.
 */
#include "pvp/matches/flow/PvpAppModuleInstaller.h"

#include "app/remote_configs/RemoteConfigStorageManagers.h"
#include "battle/analytics/GameplayAnalyticsModeRouter.h"
#include "battle/levels/ILevelController.h"
#include "battle/meta/SoftByLevelRewardCalculator.h"
#include "battle/progress/ILevelProvider.h"
#include "battle/signals/EventUIDispatcher.h"
#include "battle/state/EndGameEventDispatcher.h"
#include "battle/state/GameplayStateController.h"
#include "battle/stats/ISkinsManager.h"
#include "battle/stats/StatsController.h"
#include "bots/setup/BotsInitializator.h"
#include "economy/currencies/CurrenciesAnalyticsBridge.h"
#include "economy/currencies/CurrencyManager.h"
#include "economy/rewards/RewardSeams.h"
#include "economy/rewards/RewardsEntitiesProvider.h"
#include "menu/bottom_menu/BottomMenuTabsController.h"
#include "menu/result/IShowInterstitialOnLevelLoadService.h"
#include "platform/di/Container.h"
#include "pvp/matches/config/PvpConfig.h"
#include "pvp/matches/config/PvpRewardsMetaConfigs.h"
#include "pvp/matches/database/PvpActiveEnemiesController.h"
#include "pvp/matches/database/PvpEnemiesController.h"
#include "pvp/matches/flow/PvpController.h"
#include "pvp/matches/flow/PvpLevelResultRewardsProvider.h"
#include "pvp/matches/flow/PvpLevelRewardsController.h"
#include "pvp/matches/flow/PvpLevelsSystem.h"
#include "pvp/matches/flow/PvpPlayerScoreController.h"
#include "pvp/matches/flow/PvpResultScreens.h"
#include "pvp/matches/flow/PvpStateProvider.h"
#include "pvp/matches/leaderboard/PvpLeaderboardActionAnalyticsHandler.h"
#include "pvp/matches/leagues/PvpLeaguesController.h"
#include "pvp/matches/leagues/PvpPlayerDataController.h"
#include "pvp/matches/leagues/PvpPlayerLeagueController.h"
#include "pvp/matches/random/PvpRandom.h"
#include "pvp/matches/search/PvpBotsMetaConfigs.h"
#include "pvp/matches/search/PvpMetaController.h"
#include "pvp/matches/search/PvpOpponentsPicker.h"
#include "pvp/matches/search/PvpSearchOpponentsConfig.h"
#include "pvp/matches/search/PvpSearchOpponentsController.h"
#include "services/analytics/events/BoostersAnalytics.h"
#include "skins/boosters/BoosterConfigurator.h"

namespace brevok::Pvp {

void PvpAppModuleInstaller::InstallBindings(platform::di::Container& container) {
    // PvpController subscribes to its events in Initialize, which the container reaches through
    // IInitializable. Bound by its own type alone, it would exist but never hear a level change or
    // a battle's end.
    container.BindInterfacesAndSelfTo<PvpController>().AsSingle().NonLazy();
    container.BindInterfacesAndSelfTo<PvpStateProvider>().AsSingle().NonLazy();
    container.Bind<PvpRandom>().AsSingle().NonLazy();
    container.Bind<PvpRemoteConfig>().AsSingle().NonLazy();
    container.Bind<PvpConfigProvider>().AsSingle();
    container.Bind<PvpLeaguesController>().AsSingle().NonLazy();
    container.Bind<PvpOpponentsPicker>().AsSingle();
    container.Bind<PvpSearchOpponentsController>().AsSingle().NonLazy();
    container.Bind<PvpMetaController>().AsSingle().NonLazy();
    container.Bind<PvpLevelRewardsController>().AsSingle().NonLazy();
    // Lazy here: without NonLazy it is built when first asked for.
    container.BindInterfacesAndSelfTo<PvpLevelResultRewardsProvider>().AsSingle();
    container.Bind<PvpResultScreens>().AsSingle();
    // PvpController takes a PvpLevelsSystem, which this method does not bind;
    // PvpLevelsModuleInstaller does, so the list has to supply that binding. Entries are called
    // unchecked and must not be null. An empty list leaves just the bindings above.
    for (const std::shared_ptr<BasePvpModuleInstaller>& module : _modules) {
        module->InstallBindings(container);
    }
}

void PvpScoresModuleInstaller::InstallBindings(platform::di::Container& container) {
    container.BindInterfacesAndSelfTo<PvpPlayerScoreController>().AsSingle().NonLazy();
}

void PvpLevelsModuleInstaller::InstallBindings(platform::di::Container& container) {
    // The catalogue is a ready value and not something to build from injected parts, hence the
    // factory. The lambda captures its own copy instead of this, so it works even if the installer
    // is gone when the container calls it. The container then owns a further copy, made on that
    // call.
    container.Bind<PvpLevelsConfigs>()
        .FromFactory([configs = _configs](platform::di::Container&) {
            return std::make_unique<PvpLevelsConfigs>(configs);
        })
        .AsSingle();
    container.BindInterfacesAndSelfTo<PvpLevelsSystem>().AsSingle().NonLazy();
}

}  // namespace brevok::Pvp
