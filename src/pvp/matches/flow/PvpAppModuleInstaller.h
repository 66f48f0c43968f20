// PvP's app module: the match flow (PvpController, eager), the availability gate, the shared
// PvpRandom, the activation config's provider and remote reader, the leagues, the opponents'
// search, the bots' meta levels, the result rewards, the registry the PvP result views read, and
// then every PvP module of its list, in list order (which modules, and their order, is data).
// The configuration assets themselves come from PvpConfigsAssetInstaller.
#pragma once

#include <memory>
#include <vector>

#include "menu/shell/ModuleInstallers.h"
#include "platform/di/Installer.h"
#include "pvp/matches/flow/PvpLevelsConfigs.h"

namespace brevok::Pvp {

// A PvP module: one installer of the app module's list.
using BasePvpModuleInstaller = platform::di::IInstaller;

class PvpAppModuleInstaller final : public Menu::BaseAppModuleInstaller {
public:
    explicit PvpAppModuleInstaller(std::vector<std::shared_ptr<BasePvpModuleInstaller>> modules)
        : _modules(std::move(modules)) {}
    void InstallBindings(platform::di::Container& container) override;

private:
    std::vector<std::shared_ptr<BasePvpModuleInstaller>> _modules;
};

// The player's score over the "PvpScores" currency, eager.
class PvpScoresModuleInstaller final : public BasePvpModuleInstaller {
public:
    void InstallBindings(platform::di::Container& container) override;
};

// The PvP levels (a copy of the given catalogue) and the system that draws them, eager.
class PvpLevelsModuleInstaller final : public BasePvpModuleInstaller {
public:
    explicit PvpLevelsModuleInstaller(PvpLevelsConfigs configs) : _configs(std::move(configs)) {}
    void InstallBindings(platform::di::Container& container) override;

private:
    PvpLevelsConfigs _configs;
};

}  // namespace brevok::Pvp
