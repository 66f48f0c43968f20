// The battle's fighter services: spawning, sends and waves, groups, life, movement, collisions and
// visual stacking, then the fighters module installers of the features that extend them.
#pragma once

#include <memory>
#include <vector>

#include "battle/fighters/FightersSpawner.h"
#include "platform/di/Installer.h"

namespace brevok::Gameplays {

class FightersAssetInstaller final : public platform::di::IInstaller {
public:
    explicit FightersAssetInstaller(FighterTemplate fighterTemplate = {},
                                    std::vector<std::shared_ptr<platform::di::IInstaller>> modules = {})
        : _fighterTemplate(fighterTemplate), _modulesInstallers(std::move(modules)) {}
    void InstallBindings(platform::di::Container& container) override;

private:
    FighterTemplate _fighterTemplate;
    std::vector<std::shared_ptr<platform::di::IInstaller>> _modulesInstallers;
};

}  // namespace brevok::Gameplays
