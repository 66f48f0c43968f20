/*
 * Binds what a PvP battle needs to pay out and show its result, as single instances in the
 * container it is given. The win and lose controllers, the rewards provider and the registrar are
 * eager, so they are in place before the battle can end, without anyone having to ask for them.
 * The shared services object is the one lazy binding.
 */
#include "pvp/matches/flow/PvpGameplaySceneInstaller.h"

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
#include "platform/store/ISettingsStore.h"
#include "pvp/matches/config/PvpRewardsMetaConfigs.h"
#include "pvp/matches/database/PvpActiveEnemiesController.h"
#include "pvp/matches/database/PvpEnemiesController.h"
#include "pvp/matches/flow/PvpLevelResultRewardsProvider.h"
#include "pvp/matches/flow/PvpLevelRewardsController.h"
#include "pvp/matches/flow/PvpLoseScreenController.h"
#include "pvp/matches/flow/PvpPlayerScoreController.h"
#include "pvp/matches/flow/PvpResultScreenServices.h"
#include "pvp/matches/flow/PvpResultScreens.h"
#include "pvp/matches/flow/PvpWinScreenController.h"
#include "pvp/matches/leagues/PvpPlayerDataController.h"
#include "pvp/matches/leagues/PvpPlayerLeagueController.h"
#include "pvp/matches/search/PvpBotsMetaConfigs.h"
#include "pvp/matches/search/PvpOpponentsPicker.h"
#include "pvp/matches/search/PvpSearchOpponentsConfig.h"
#include "services/analytics/events/BoostersAnalytics.h"
#include "skins/boosters/BoosterConfigurator.h"

namespace brevok::Pvp {

void PvpGameplaySceneInstaller::InstallBindings(platform::di::Container& container) {
    // Reachable only as ILevelResultRewardsProvider, not by its own type. PvpAppModuleInstaller
    // binds the same class by both, so a request for the concrete type is not met by this binding.
    container.BindInterfacesTo<PvpLevelResultRewardsProvider>().AsSingle().NonLazy();
    container.Bind<PvpResultScreenServices>().AsSingle();
    // These two are bound by their own types as well as their interfaces, so code that needs
    // precisely the win or the lose controller can ask for it.
    container.BindInterfacesAndSelfTo<PvpWinScreenController>().AsSingle().NonLazy();
    container.BindInterfacesAndSelfTo<PvpLoseScreenController>().AsSingle().NonLazy();
    // NonLazy matters here: with only interfaces bound, the registrar would otherwise wait until
    // one of them was requested.
    container.BindInterfacesTo<PvpResultScreensRegistrar>().AsSingle().NonLazy();
}

}  // namespace brevok::Pvp
