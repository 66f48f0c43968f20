/*
 * Loads the battle pass's catalogue config, or takes one already made, and binds it so that
 * everyone resolving it gets the same mutable object, including whoever fills in its balance
 * later.
 */
#include "quests/battle_pass/installers/BattlePassConfigsAssetInstaller.h"

#include "platform/di/Container.h"
#include "quests/battle_pass/model/BattlePassCatalogConfig.h"

namespace brevok::BattlePass {

BattlePassConfigsAssetInstaller::BattlePassConfigsAssetInstaller(
    std::shared_ptr<BattlePassCatalogConfig> catalogConfig)
    : _catalogConfig(std::move(catalogConfig)) {}

BattlePassConfigsAssetInstaller BattlePassConfigsAssetInstaller::FromAssets(
    const std::filesystem::path& assetsRoot) {
    // The config can be moved but not copied, so the loaded value is moved into shared ownership.
    return BattlePassConfigsAssetInstaller(
        std::make_shared<BattlePassCatalogConfig>(BattlePassCatalogConfig::FromAssets(assetsRoot)));
}

void BattlePassConfigsAssetInstaller::InstallBindings(platform::di::Container& container) {
    // The lambda captures this local and not the installer, which may therefore be destroyed after
    // installing.
    std::shared_ptr<BattlePassCatalogConfig> config = _catalogConfig;
    // The installer's copy lives as long as the binding's method.
    container.Bind<BattlePassCatalogConfig>()
        .FromMethod([config](platform::di::Container&) -> BattlePassCatalogConfig& { return *config; })
        .AsSingle();
}

}  // namespace brevok::BattlePass
