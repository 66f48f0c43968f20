// The feature gate of daily operations: whether the mode is switched on (locally, or remotely with the
// local value as default) and whether the player's campaign level has reached the opening level.
// Caches nothing, so a remote value or a sheet applied later counts at the next call.
#pragma once

#include "platform/di/Inject.h"

namespace brevok::Gameplays {
class GameplayDataController;
}

namespace brevok::App::DailyOperations::Configs {

class DailyOperationsConfig;
class DailyOperationsRemoteConfig;

class DailyOperationsConfigProvider final {
public:
    using Inject = platform::di::Inject<const DailyOperationsConfig&, const DailyOperationsRemoteConfig&,
                                        const Gameplays::GameplayDataController&>;
    DailyOperationsConfigProvider(const DailyOperationsConfig& config,
                                  const DailyOperationsRemoteConfig& remote,
                                  const Gameplays::GameplayDataController& gameplayData)
        : _config(config), _remoteConfig(remote), _gameplayDataController(gameplayData) {}
    DailyOperationsConfigProvider(const DailyOperationsConfigProvider&) = delete;
    DailyOperationsConfigProvider& operator=(const DailyOperationsConfigProvider&) = delete;

    // The local switch when remote configuration is ignored (the remote key is then never read),
    // else the remote value with the local switch as default.
    [[nodiscard]] bool IsEnabled() const;
    [[nodiscard]] int AvailableFromLevel() const;
    // Enabled, and the absolute level number is at least AvailableFromLevel.
    [[nodiscard]] bool CanUseOnCurrentLevel() const;
    [[nodiscard]] bool IsModifiersDisabled() const;

private:
    const DailyOperationsConfig& _config;
    const DailyOperationsRemoteConfig& _remoteConfig;
    const Gameplays::GameplayDataController& _gameplayDataController;
};

}  // namespace brevok::App::DailyOperations::Configs
