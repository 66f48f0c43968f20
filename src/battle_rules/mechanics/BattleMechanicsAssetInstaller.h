// The battle mechanics' bindings, as a module of the battle's context: the preview config and the
// mechanics' configs as single instances, the level's mechanic views, the system that hands the
// level and battle events to the services, then each mechanic kind's module in list order (that
// order is the services' order, and the shield's place in the damage chain).
#pragma once

#include <filesystem>
#include <memory>
#include <vector>

#include "battle_rules/mechanics/BaseBattleMechanicModuleInstaller.h"
#include "battle_rules/mechanics/common/BattleMechanicsConfig.h"
#include "battle_rules/mechanics/common/MechanicConfigs.h"
#include "platform/di/Installer.h"

namespace brevok::Gameplays::BattleMechanics {

class BattleMechanicsAssetInstaller final : public platform::di::IInstaller {
public:
    BattleMechanicsAssetInstaller(BattleMechanicsConfig config, MechanicConfigsLibrary configs,
                                  std::vector<std::shared_ptr<BaseBattleMechanicModuleInstaller>> modulesInstallers);

    // The shipped configs of assets/configs/battle_mechanics/ under assetsRoot (a missing or broken
    // file is logged; that kind has no configs) with every mechanic kind's module.
    static BattleMechanicsAssetInstaller FromAssets(const std::filesystem::path& assetsRoot);
    // Every mechanic kind's module, slow-down zones before speed-up ones.
    static std::vector<std::shared_ptr<BaseBattleMechanicModuleInstaller>> AllModules();

    void InstallBindings(platform::di::Container& container) override;

private:
    std::shared_ptr<BattleMechanicsConfig> _config;
    std::shared_ptr<MechanicConfigsLibrary> _configs;
    std::vector<std::shared_ptr<BaseBattleMechanicModuleInstaller>> _modulesInstallers;
};

}  // namespace brevok::Gameplays::BattleMechanics
