// How idle earning is bound. IdleEarningConfigsAssetInstaller binds the config asset (loaded from
// configs/idle_earning.json), where the balance sheet's processor fills it at start-up.
// IdleEarningAssetInstaller, a main-menu module, binds the feature's services, all single, the
// eager ones started with the container; the menu's window queue finds its window among them.
#pragma once

#include <filesystem>
#include <memory>
#include <vector>

#include "daily/idle_earning/IdleEarningRewardsConfigs.h"
#include "menu/shell/ModuleInstallers.h"

namespace platform {
class ComponentRegistry;
namespace di {
class ComponentInjectors;
class Container;
}  // namespace di
}  // namespace platform
namespace Quenby::BalanceSheets {
class BaseCsvSheetParser;
}

namespace brevok::IdleEarning {

class IdleEarningConfigsAssetInstaller final {
public:
    explicit IdleEarningConfigsAssetInstaller(IdleEarningRewardsConfigs configs)
        : _configs(std::move(configs)) {}
    // The asset from configs/idle_earning.json under assetsRoot; a missing or broken file is logged
    // and the built-in defaults are used.
    [[nodiscard]] static IdleEarningConfigsAssetInstaller FromAssets(const std::filesystem::path& assetsRoot);
    // The "idle_earning" balance sheet's parser; none (logged) when the build lists no such sheet.
    [[nodiscard]] static std::vector<std::shared_ptr<Quenby::BalanceSheets::BaseCsvSheetParser>>
    SheetParsers();

    void InstallBindings(platform::di::Container& container);

private:
    IdleEarningRewardsConfigs _configs;
};

class IdleEarningAssetInstaller final : public Menu::BaseMainMenuModuleInstaller {
public:
    void InstallBindings(platform::di::Container& container) override;
};

// Registers the idle earning components of the templates.
void RegisterIdleEarningComponents(platform::ComponentRegistry& registry,
                                   platform::di::ComponentInjectors& injectors);

}  // namespace brevok::IdleEarning
