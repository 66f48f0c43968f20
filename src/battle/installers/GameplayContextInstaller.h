// The battle's root installer: the core battle services, then the battle's module installers (stats,
// gameplay configuration, the end-of-battle hub). Needs the UI signal service, the settings store,
// the keyed assets and the clock of the container it runs in; the seams other modules fill (meta
// controller, level controller, fighter spawner, upgrade, skin and level systems, vibration) are
// used when bound and left out when not.
#pragma once

#include <memory>
#include <vector>

#include "battle/modes/GameplayConfig.h"
#include "platform/di/Installer.h"

namespace brevok::Gameplays {

class GameplayContextInstaller final : public platform::di::IInstaller {
public:
    // modules run after the core services, in list order (the fighters' installer among them).
    explicit GameplayContextInstaller(GameplayConfig gameplayConfig = {},
                                      std::vector<std::shared_ptr<platform::di::IInstaller>> modules = {})
        : _gameplayConfig(gameplayConfig), _modulesInstallers(std::move(modules)) {}
    void InstallBindings(platform::di::Container& container) override;

private:
    GameplayConfig _gameplayConfig;
    std::vector<std::shared_ptr<platform::di::IInstaller>> _modulesInstallers;
};

}  // namespace brevok::Gameplays
