/*
 * Carries the booster definitions and the placements from their JSON files into the container.
 * FromAssets reads both files up front into the installer's fields, and InstallBindings registers
 * factories that copy from those values, so building an instance reads no file. SheetParsers
 * stands apart and needs no installer instance.
 */
#include "skins/boosters/BoostersConfigsAssetInstaller.h"

#include <memory>

#include "app/balance/ShippedBalanceSheets.h"
#include "platform/core/Log.h"
#include "platform/di/Container.h"
#include "skins/boosters/BoostersConfigFile.h"
#include "skins/boosters/sheet/BoostersSheetParsingProcessor.h"

namespace brevok::Boosters {

BoostersConfigsAssetInstaller BoostersConfigsAssetInstaller::FromAssets(
    const std::filesystem::path& assetsRoot) {
    // Shared by both reads: the second overwrites the path, so the collection must be loaded
    // before it to be given its own file's path.
    std::string source;
    const nlohmann::ordered_json collectionJson = ReadBoostersConfigFile(assetsRoot, "boosters.json", source);
    BoosterConfigCollection collection = BoosterConfigCollection::Load(collectionJson, source);
    const nlohmann::ordered_json placementsJson =
        ReadBoostersConfigFile(assetsRoot, "booster_placements.json", source);
    BoosterPlacementsConfig placements = BoosterPlacementsConfig::Load(placementsJson, source);
    return {std::move(collection), std::move(placements)};
}

std::vector<std::shared_ptr<Quenby::BalanceSheets::BaseCsvSheetParser>>
BoostersConfigsAssetInstaller::SheetParsers() {
    return Quenby::BalanceSheets::ShippedSheetParsers<BoostersCsvSheetParser>(
        "boosters", "BoostersConfigsAssetInstaller");
}

void BoostersConfigsAssetInstaller::InstallBindings(platform::di::Container& container) {
    // The factory holds its own copy of the config, so it does not depend on this installer still
    // existing when it runs.
    container.Bind<BoosterConfigCollection>()
        .FromFactory([config = _boosterConfigCollection](platform::di::Container&) {
            return std::make_unique<BoosterConfigCollection>(config);
        })
        .AsSingle();
    container.Bind<BoosterPlacementsConfig>()
        .FromFactory([config = _boosterPlacementsConfig](platform::di::Container&) {
            return std::make_unique<BoosterPlacementsConfig>(config);
        })
        .AsSingle();
}

}  // namespace brevok::Boosters
