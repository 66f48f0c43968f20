/*
 * Wires the chain from the remote config through the provider and the storage to the controller,
 * and from there to its two users. All are single instances, so the controller that raises Changed
 * is the one the analytics handler listens to.
 */
#include "battle/partial_move/PartialMoveGameplayModuleInstaller.h"

#include "app/remote_configs/RemoteConfigStorageManagers.h"
#include "battle/gameplay/GameplaySoundsController.h"
#include "battle/partial_move/PartialMoveAnalyticsHandler.h"
#include "battle/partial_move/PartialMoveConfigProvider.h"
#include "battle/partial_move/PartialMoveController.h"
#include "battle/partial_move/PartialMoveStorage.h"
#include "battle/progress/ILevelProvider.h"
#include "platform/di/Container.h"
#include "platform/store/ISettingsStore.h"
#include "services/analytics/events/LevelActionAnalytics.h"

namespace brevok::Gameplays {

void PartialMoveGameplayModuleInstaller::InstallBindings(platform::di::Container& container) {
    container.Bind<PartialMoveRemoteConfig>().AsSingle();
    container.Bind<PartialMoveConfigProvider>().AsSingle();
    container.Bind<PartialMoveStorage>().AsSingle();
    container.BindInterfacesAndSelfTo<PartialMoveController>().AsSingle().NonLazy();
    // No constructor here asks for the handler, so NonLazy is what gets it created; its interfaces
    // are IInitializable and IDisposable.
    container.BindInterfacesTo<PartialMoveAnalyticsHandler>().AsSingle().NonLazy();
    container.Bind<FightersSendAmountCalculator>().AsSingle();
}

}  // namespace brevok::Gameplays
