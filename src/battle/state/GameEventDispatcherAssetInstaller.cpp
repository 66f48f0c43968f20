/*
 * Binds EndGameEventDispatcher as a single instance, so whoever raises its event and whoever
 * listens share one hub.
 */
#include "battle/state/GameEventDispatcherAssetInstaller.h"

#include "battle/state/EndGameEventDispatcher.h"
#include "platform/di/Container.h"

namespace brevok::Gameplays {

void GameEventDispatcherAssetInstaller::InstallBindings(platform::di::Container& container) {
    container.BindInterfacesAndSelfTo<EndGameEventDispatcher>().AsSingle();
}

}  // namespace brevok::Gameplays
