// Binds the gameplay configuration (the given shipped record), its provider and the remote switches.
#pragma once

#include "battle/modes/GameplayConfig.h"
#include "platform/di/Installer.h"

namespace brevok::Gameplays {

class GameplayConfigsModuleInstaller final : public platform::di::IInstaller {
public:
    explicit GameplayConfigsModuleInstaller(GameplayConfig gameplayConfig = {})
        : _gameplayConfig(gameplayConfig) {}
    void InstallBindings(platform::di::Container& container) override;

private:
    GameplayConfig _gameplayConfig;
};

}  // namespace brevok::Gameplays
