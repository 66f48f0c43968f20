// Binds the race config (configs/region_rush/region_rush.json) as one shared instance, so the
// "region_rush" sheet's processor and the race see the same stages. A missing or broken file is
// logged and the built-in values are used.
#pragma once

#include <filesystem>
#include <memory>
#include <vector>

#include "platform/di/Installer.h"
#include "pvp/region_rush/stages/RegionRushConfig.h"

namespace Quenby::BalanceSheets {
class BaseCsvSheetParser;
}

namespace brevok::RegionRush {

class RegionRushConfigsAssetInstaller final : public platform::di::IInstaller {
public:
    explicit RegionRushConfigsAssetInstaller(RegionRushConfig config) : _config(std::move(config)) {}
    [[nodiscard]] static RegionRushConfigsAssetInstaller FromAssets(const std::filesystem::path& assetsRoot);
    [[nodiscard]] static RegionRushConfig LoadConfig(const std::filesystem::path& assetsRoot);
    // The "region_rush" sheet's parser, which fills the config bound here.
    [[nodiscard]] static std::vector<std::shared_ptr<Quenby::BalanceSheets::BaseCsvSheetParser>>
    SheetParsers();
    void InstallBindings(platform::di::Container& container) override;

private:
    RegionRushConfig _config;
};

}  // namespace brevok::RegionRush
