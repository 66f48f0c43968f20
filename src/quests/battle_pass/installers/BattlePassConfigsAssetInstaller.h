// The battle pass's catalogue config (terms and premium percent from configs/battle_pass.json, the
// definitions from the balance sheet), bound as a single instance where the sheet pipeline finds it.
#pragma once

#include <filesystem>
#include <memory>

namespace platform::di {
class Container;
}

namespace brevok::BattlePass {

class BattlePassCatalogConfig;

class BattlePassConfigsAssetInstaller final {
public:
    explicit BattlePassConfigsAssetInstaller(std::shared_ptr<BattlePassCatalogConfig> catalogConfig);
    [[nodiscard]] static BattlePassConfigsAssetInstaller FromAssets(const std::filesystem::path& assetsRoot);

    void InstallBindings(platform::di::Container& container);

private:
    std::shared_ptr<BattlePassCatalogConfig> _catalogConfig;
};

}  // namespace brevok::BattlePass
