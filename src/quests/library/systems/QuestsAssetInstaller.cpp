/*
 * Registers the quest library's services as single instances and then lets the game's modules add
 * theirs. The order of the lines matters, because the controller runs its lists of services in
 * binding order.
 */
#include "quests/library/systems/QuestsAssetInstaller.h"

#include "app/info/IDateTimeProvider.h"
#include "platform/di/Container.h"
#include "platform/store/ISettingsStore.h"
#include "quests/library/analytics/QuestsAnalyticsBridge.h"
#include "quests/library/config/QuestsCollectionConfig.h"
#include "quests/library/model/QuestFactory.h"
#include "quests/library/model/QuestsCollectionIdContainer.h"
#include "quests/library/model/QuestsContainer.h"
#include "quests/library/model/QuestsDataSaver.h"
#include "quests/library/requirements/QuestsRequirementsSystem.h"
#include "quests/library/systems/QuestSpawner.h"
#include "quests/library/systems/QuestStateHandler.h"
#include "quests/library/systems/QuestSystemsController.h"
#include "quests/library/systems/QuestsProvider.h"
#include "quests/library/systems/QuestsStateUpdater.h"
#include "quests/library/targets/QuestClickBehaviourProvider.h"
#include "quests/library/targets/QuestClickController.h"
#include "quests/library/targets/QuestTargetController.h"
#include "quests/library/timer/QuestResetTimerService.h"
#include "quests/library/timer/QuestTimerFactory.h"

namespace Dravik::Quests {

void QuestsAssetInstaller::InstallBindings(platform::di::Container& container) {
    container.BindInterfacesAndSelfTo<QuestsDataSaver>().AsSingle().NonLazy();
    // The frame's commit follows every quest service's late hook (the counts held for the frame's
    // end are reported there), and its Dispose commits after theirs.
    container.BindExecutionOrder<QuestsDataSaver>(100);
    container.BindInterfacesAndSelfTo<QuestSystemsController>().AsSingle().NonLazy();
    container.BindInterfacesAndSelfTo<QuestsAnalyticsBridge>().AsSingle().NonLazy();
    container.BindInterfacesAndSelfTo<QuestsProvider>().AsSingle().NonLazy();
    container.BindInterfacesAndSelfTo<QuestsCollectionIdContainer>().AsSingle().NonLazy();
    // This must be one object behind its three interfaces: the count and subscriptions that
    // InitializeSystem sets are the ones DisposeSystem clears.
    container.BindInterfacesAndSelfTo<QuestStateHandler>().AsSingle().NonLazy();
    container.BindInterfacesAndSelfTo<QuestClickController>().AsSingle().NonLazy();
    container.BindInterfacesAndSelfTo<QuestClickBehaviourProvider>().AsSingle().NonLazy();
    container.BindInterfacesAndSelfTo<QuestFactory>().AsSingle().NonLazy();
    container.BindInterfacesAndSelfTo<QuestsStateUpdater>().AsSingle().NonLazy();
    // The spawner fills this container and the requirements system reads it, so both need the same
    // instance.
    container.BindInterfacesAndSelfTo<QuestsContainer>().AsSingle().NonLazy();
    // The spawner must stay ahead of the requirements system. In the other order, Activate would
    // look for the collection's quests before they were spawned and would leave them unconnected.
    container.BindInterfacesAndSelfTo<QuestSpawner>().AsSingle().NonLazy();
    // QuestStateHandler subscribes to the event of the same instance that the controller
    // activates; with two instances, no relayed count would reach the quests.
    container.BindInterfacesAndSelfTo<QuestsRequirementsSystem>().AsSingle().NonLazy();
    container.BindInterfacesAndSelfTo<QuestTargetController>().AsSingle().NonLazy();

    // QuestStateHandler asks this service for a collection's timer in its Activate.
    container.BindInterfacesAndSelfTo<Timer::QuestResetTimerService>().AsSingle().NonLazy();
    container.BindInterfacesAndSelfTo<Timer::DailyQuestTimerFactory>().AsSingle().NonLazy();
    container.BindInterfacesAndSelfTo<Timer::WeeklyQuestTimerFactory>().AsSingle().NonLazy();

    // Modules bound here come after the library's in the controller's lists, so their Activate
    // finds the quests spawned and the requirements connected. Their InitializeSystem, if they
    // have one, still runs before any Activate.
    for (const auto& module : _modules) {
        module->InstallBindings(container);
    }
}

}  // namespace Dravik::Quests
