/*
 * Registers the shipped record, its provider and the remote switches as singletons, so the latter
 * two work from the same GameplayConfig.
 */
#include "battle/modes/GameplayConfigsModuleInstaller.h"

#include "app/remote_configs/RemoteConfigStorageManagers.h"
#include "battle/modes/GameplayConfigProvider.h"
#include "battle/modes/GameplayRemoteConfig.h"
#include "platform/di/Container.h"

#include <memory>

namespace brevok::Gameplays {

void GameplayConfigsModuleInstaller::InstallBindings(platform::di::Container& container) {
    // The factory captures this local copy rather than the installer, so it can run after the
    // installer is gone.
    const GameplayConfig config = _gameplayConfig;
    container.Bind<GameplayConfig>()
        .FromFactory([config](platform::di::Container&) { return std::make_unique<GameplayConfig>(config); })
        .AsSingle();
    container.Bind<GameplayConfigProvider>().AsSingle();
    container.Bind<GameplayRemoteConfig>().AsSingle();
}

}  // namespace brevok::Gameplays
