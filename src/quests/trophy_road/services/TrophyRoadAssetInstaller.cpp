/*
 * Registers the road's services with the container, then passes the same container to the extra
 * modules so they can add their own bindings. Services are declared by type alone; their
 * constructor arguments are named in each class's Inject alias.
 */
#include "quests/trophy_road/services/TrophyRoadAssetInstaller.h"

#include "platform/di/Container.h"
#include "platform/store/ISettingsStore.h"
#include "quests/library/model/QuestsContainer.h"
#include "quests/library/systems/QuestsStateUpdater.h"
#include "quests/library/timer/QuestResetTimerService.h"
#include "quests/trophy_road/config/TrophyRoadConfig.h"
#include "quests/trophy_road/model/TrophyRewardWrappersSpawner.h"
#include "quests/trophy_road/model/TrophyRoadRewardsContainer.h"
#include "quests/trophy_road/model/TrophyRoadRewardsFactory.h"
#include "quests/trophy_road/model/TrophyRoadUnreachablePointsProvider.h"
#include "quests/trophy_road/points/TrophyRoadPointsService.h"
#include "quests/trophy_road/services/TrophyRoadProvider.h"
#include "quests/trophy_road/services/TrophyRoadStatesHandler.h"
#include "quests/trophy_road/view/TrophyRoadItemSpawner.h"
#include "quests/trophy_road/view/TrophyRoadRewardClickController.h"
#include "quests/trophy_road/view/TrophyRoadRewardEntitiesContainer.h"
#include "quests/trophy_road/view/TrophyRoadRewardEntityStateUpdater.h"

namespace Dravik::Quests::TrophyRoad {

void TrophyRoadAssetInstaller::InstallBindings(platform::di::Container& container) {
    // The lines do not follow dependency order: this handler takes TrophyRoadProvider, bound on
    // the next line, which in turn takes the rewards container and points service bound further
    // down.
    container.BindInterfacesAndSelfTo<TrophyRoadStatesHandler>().AsSingle().NonLazy();
    container.BindInterfacesAndSelfTo<TrophyRoadProvider>().AsSingle().NonLazy();
    container.BindInterfacesAndSelfTo<TrophyRewardWrappersSpawner>().AsSingle().NonLazy();
    container.BindInterfacesAndSelfTo<TrophyRoadUnreachablePointsProvider>().AsSingle().NonLazy();
    container.BindInterfacesAndSelfTo<TrophyRoadRewardsFactory>().AsSingle().NonLazy();
    container.BindInterfacesAndSelfTo<TrophyRoadRewardsContainer>().AsSingle().NonLazy();
    // Binding the interfaces too lets the service be found as a quest module and as
    // ITrophyRoadPointsEvents, not just by its own type.
    container.BindInterfacesAndSelfTo<TrophyRoadPointsService>().AsSingle().NonLazy();
    container.BindInterfacesAndSelfTo<TrophyRoadRewardEntityStateUpdater>().AsSingle().NonLazy();
    container.BindInterfacesAndSelfTo<TrophyRoadRewardClickController>().AsSingle().NonLazy();
    container.BindInterfacesAndSelfTo<TrophyRoadRewardEntitiesContainer>().AsSingle().NonLazy();
    // Bound to its own type alone and without NonLazy, unlike the services above.
    container.Bind<TrophyRoadItemSpawner>().AsSingle();
    // An empty list adds nothing, but a null element is not allowed, as it is called unchecked. A
    // module that binds an ITrophyRewardCollect adds to the granters TrophyRoadProvider takes.
    for (const auto& module : _modules) {
        module->InstallBindings(container);
    }
}

}  // namespace Dravik::Quests::TrophyRoad
