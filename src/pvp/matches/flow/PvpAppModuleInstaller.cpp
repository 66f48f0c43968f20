#include "pvp/matches/flow/PvpAppModuleInstaller.h"

#include "platform/di/Container.h"
#include "pvp/matches/config/PvpConfig.h"
#include "pvp/matches/flow/PvpController.h"
#include "pvp/matches/flow/PvpLevelResultRewardsProvider.h"
#include "pvp/matches/flow/PvpLevelRewardsController.h"
#include "pvp/matches/flow/PvpLevelsSystem.h"
#include "pvp/matches/flow/PvpPlayerScoreController.h"
#include "pvp/matches/flow/PvpResultScreens.h"
#include "pvp/matches/flow/PvpStateProvider.h"
#include "pvp/matches/leagues/PvpLeaguesController.h"
#include "pvp/matches/random/PvpRandom.h"
#include "pvp/matches/search/PvpMetaController.h"
#include "pvp/matches/search/PvpSearchOpponentsController.h"

namespace brevok::Pvp {

void PvpAppModuleInstaller::InstallBindings(platform::di::Container& container) {
    container.BindInterfacesAndSelfTo<PvpController>().AsSingle().NonLazy();
    container.BindInterfacesAndSelfTo<PvpStateProvider>().AsSingle().NonLazy();
    container.Bind<PvpRandom>().AsSingle().NonLazy();
    container.Bind<PvpRemoteConfig>().AsSingle().NonLazy();
    container.Bind<PvpConfigProvider>().AsSingle();
    container.Bind<PvpLeaguesController>().AsSingle().NonLazy();
    container.Bind<PvpSearchOpponentsController>().AsSingle().NonLazy();
    container.Bind<PvpMetaController>().AsSingle().NonLazy();
    container.Bind<PvpLevelRewardsController>().AsSingle().NonLazy();
    container.BindInterfacesAndSelfTo<PvpLevelResultRewardsProvider>().AsSingle();
    container.Bind<PvpResultScreens>().AsSingle();
    for (const std::shared_ptr<BasePvpModuleInstaller>& module : _modules) {
        module->InstallBindings(container);
    }
}

void PvpScoresModuleInstaller::InstallBindings(platform::di::Container& container) {
    container.BindInterfacesAndSelfTo<PvpPlayerScoreController>().AsSingle().NonLazy();
}

void PvpLevelsModuleInstaller::InstallBindings(platform::di::Container& container) {
    container.Bind<PvpLevelsConfigs>()
        .FromFactory([configs = _configs](platform::di::Container&) { return std::make_unique<PvpLevelsConfigs>(configs); })
        .AsSingle();
    container.BindInterfacesAndSelfTo<PvpLevelsSystem>().AsSingle().NonLazy();
}

}  // namespace brevok::Pvp
