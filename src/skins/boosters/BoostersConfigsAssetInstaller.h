// Binds the booster definitions and the placements config as single instances.
#pragma once

#include <filesystem>
#include <memory>
#include <vector>

#include "platform/di/Installer.h"
#include "skins/boosters/BoosterConfigCollection.h"
#include "skins/boosters/BoosterPlacementsConfig.h"

namespace Quenby::BalanceSheets {
class BaseCsvSheetParser;
}

namespace brevok::Boosters {

class BoostersConfigsAssetInstaller final : public platform::di::IInstaller {
public:
    BoostersConfigsAssetInstaller(BoosterConfigCollection collection, BoosterPlacementsConfig placements)
        : _boosterConfigCollection(std::move(collection)), _boosterPlacementsConfig(std::move(placements)) {}
    // Reads configs/boosters.json and configs/booster_placements.json under the assets root
    // (a missing or broken file is logged and gives an empty config).
    [[nodiscard]] static BoostersConfigsAssetInstaller FromAssets(const std::filesystem::path& assetsRoot);
    // The boosters sheet's parser, which fills the configs bound here.
    [[nodiscard]] static std::vector<std::shared_ptr<Quenby::BalanceSheets::BaseCsvSheetParser>> SheetParsers();
    void InstallBindings(platform::di::Container& container) override;

private:
    BoosterConfigCollection _boosterConfigCollection;
    BoosterPlacementsConfig _boosterPlacementsConfig;
};

}  // namespace brevok::Boosters
