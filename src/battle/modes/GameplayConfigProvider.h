// The gameplay switches the battle reads: the remote values when the remote config is bound, else
// the shipped ones.
#pragma once

#include "platform/di/Inject.h"

namespace brevok::Gameplays {

struct GameplayConfig;
class GameplayRemoteConfig;

class GameplayConfigProvider final {
public:
    using Inject = platform::di::Inject<GameplayConfig&, GameplayRemoteConfig*>;
    GameplayConfigProvider(GameplayConfig& config, GameplayRemoteConfig* remoteConfig)
        : _config(config), _remoteConfig(remoteConfig) {}
    GameplayConfigProvider(const GameplayConfigProvider&) = delete;
    GameplayConfigProvider& operator=(const GameplayConfigProvider&) = delete;

    [[nodiscard]] bool IsVisualStackingEnabled() const;
    [[nodiscard]] bool IsFixWavesSourceAndTargetEnabled() const;

private:
    GameplayConfig& _config;
    GameplayRemoteConfig* _remoteConfig = nullptr;
};

}  // namespace brevok::Gameplays
