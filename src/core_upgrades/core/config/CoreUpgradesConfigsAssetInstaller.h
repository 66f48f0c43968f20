// Binds the core-upgrades config asset as a single instance, read from configs/core_upgrades.json
// under the assets root (a missing or broken file is logged and gives the defaults of
// CoreUpgradesConfig::Load), and names the sheet parser that fills its balance block.
#pragma once

#include <filesystem>
#include <memory>
#include <vector>

#include "core_upgrades/core/config/CoreUpgradesConfig.h"
#include "platform/di/Installer.h"

namespace Quenby::BalanceSheets {
class BaseCsvSheetParser;
}

namespace brevok::CoreUpgrades {

class CoreUpgradesConfigsAssetInstaller final : public platform::di::IInstaller {
public:
    explicit CoreUpgradesConfigsAssetInstaller(CoreUpgradesConfig config) : _config(std::move(config)) {}
    [[nodiscard]] static CoreUpgradesConfigsAssetInstaller FromAssets(
        const std::filesystem::path& assetsRoot);
    // The "core_upgrades" sheet's parser (none, logged, when the build lists no such sheet).
    [[nodiscard]] static std::vector<std::shared_ptr<Quenby::BalanceSheets::BaseCsvSheetParser>>
    SheetParsers();
    void InstallBindings(platform::di::Container& container) override;

private:
    CoreUpgradesConfig _config;
};

}  // namespace brevok::CoreUpgrades
