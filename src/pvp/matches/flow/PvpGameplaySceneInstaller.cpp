#include "pvp/matches/flow/PvpGameplaySceneInstaller.h"

#include "platform/di/Container.h"
#include "pvp/matches/flow/PvpLevelResultRewardsProvider.h"
#include "pvp/matches/flow/PvpLoseScreenController.h"
#include "pvp/matches/flow/PvpResultScreenServices.h"
#include "pvp/matches/flow/PvpResultScreens.h"
#include "pvp/matches/flow/PvpWinScreenController.h"

namespace brevok::Pvp {

void PvpGameplaySceneInstaller::InstallBindings(platform::di::Container& container) {
    container.BindInterfacesTo<PvpLevelResultRewardsProvider>().AsSingle().NonLazy();
    container.Bind<PvpResultScreenServices>().AsSingle();
    container.BindInterfacesAndSelfTo<PvpWinScreenController>().AsSingle().NonLazy();
    container.BindInterfacesAndSelfTo<PvpLoseScreenController>().AsSingle().NonLazy();
    container.BindInterfacesTo<PvpResultScreensRegistrar>().AsSingle().NonLazy();
}

}  // namespace brevok::Pvp
