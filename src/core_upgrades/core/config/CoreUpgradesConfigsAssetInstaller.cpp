/*
 * Carries a config from the JSON file into the container. FromAssets parses the file once, the
 * installer holds the result, and InstallBindings registers a factory that builds the single
 * instance from a copy. Balance written to that instance does not reach the installer's own
 * config.
 */
#include "core_upgrades/core/config/CoreUpgradesConfigsAssetInstaller.h"

#include <nlohmann/json.hpp>

#include "app/balance/ShippedBalanceSheets.h"
#include "core_upgrades/core/sheet/BaseCoreUpgradesParserProcessor.h"
#include "platform/core/Log.h"
#include "platform/di/Container.h"
#include "platform/store/Json.h"

namespace brevok::CoreUpgrades {

CoreUpgradesConfigsAssetInstaller CoreUpgradesConfigsAssetInstaller::FromAssets(
    const std::filesystem::path& assetsRoot) {
    const std::string path = (assetsRoot / "configs" / "core_upgrades.json").string();
    nlohmann::json record;
    if (!platform::Json::TryParseFile(path, record)) {
        platform::Log::Error("CoreUpgradesConfigsAssetInstaller", "FromAssets",
                             path + " could not be read; core upgrades keep their defaults");
        // A default config keeps the binding available, so classes that take a CoreUpgradesConfig
        // can still be built.
        return CoreUpgradesConfigsAssetInstaller(CoreUpgradesConfig{});
    }
    return CoreUpgradesConfigsAssetInstaller(CoreUpgradesConfig::Load(record, path));
}

std::vector<std::shared_ptr<Quenby::BalanceSheets::BaseCsvSheetParser>>
CoreUpgradesConfigsAssetInstaller::SheetParsers() {
    return Quenby::BalanceSheets::ShippedSheetParsers<BalanceSheets::CoreUpgradesCsvSheetParser>(
        "core_upgrades", "CoreUpgradesConfigsAssetInstaller");
}

void CoreUpgradesConfigsAssetInstaller::InstallBindings(platform::di::Container& container) {
    // The lambda captures its own copy of _config, so the factory does not depend on the installer
    // still being there when it runs.
    container.Bind<CoreUpgradesConfig>()
        .FromFactory([config = _config](platform::di::Container&) {
            return std::make_unique<CoreUpgradesConfig>(config);
        })
        .AsSingle();
}

}  // namespace brevok::CoreUpgrades
