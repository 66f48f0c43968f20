// The battle's root installer: the core battle services, then the battle's module installers (stats,
// gameplay configuration, the end-of-battle hub). Needs the UI signal service, the settings store,
// the keyed assets and the clock of the container it runs in; the seams other issues build (meta
// controller, level controller, fighter spawner, upgrade, skin and level systems, vibration) are
// used when bound and left out when not.
#pragma once

#include "battle/modes/GameplayConfig.h"
#include "platform/di/Installer.h"

namespace brevok::Gameplays {

class GameplayContextInstaller final : public platform::di::IInstaller {
public:
    explicit GameplayContextInstaller(GameplayConfig gameplayConfig = {}) : _gameplayConfig(gameplayConfig) {}
    void InstallBindings(platform::di::Container& container) override;

private:
    GameplayConfig _gameplayConfig;
};

}  // namespace brevok::Gameplays
