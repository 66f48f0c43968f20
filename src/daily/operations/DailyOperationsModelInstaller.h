// Binds the model of daily operations: the config (configs/daily_operations.json, filled by the
// "daily_operations" sheet), the gift boxes (configs/daily_operations_gift_boxes.json), the remote switch,
// the gate and availability, the saved day with its controller and system, the level resolver, skin snapshot,
// modifier roll, generator, progress and query services. Needs from the container: IDateTimeProvider,
// GameplayDataController, LevelsContainer, RemoteConfigStorageManagers*, ISettingsStore, SkinSystem,
// PlayerSkinsUpgradesController, IBotSkinsUpgradesConfig, and BattleModifiersConfig for the sheet.
#pragma once

#include <filesystem>
#include <memory>
#include <vector>

#include "daily/operations/config/DailyOperationsConfig.h"
#include "daily/operations/config/DailyOperationsRewardGiftBoxesConfig.h"
#include "daily/operations/menu/DailyOperationsTutorialStarter.h"
#include "platform/di/Installer.h"

namespace Quenby::BalanceSheets {
class BaseCsvSheetParser;
}

namespace brevok::App::DailyOperations {

class DailyOperationsModelInstaller final : public platform::di::IInstaller {
public:
    explicit DailyOperationsModelInstaller(Configs::DailyOperationsConfig config,
                                           Configs::DailyOperationsRewardGiftBoxesConfig giftBoxes = {})
        : _config(std::move(config)), _giftBoxes(std::move(giftBoxes)) {}
    [[nodiscard]] static DailyOperationsModelInstaller FromAssets(const std::filesystem::path& assetsRoot);
    // A missing or broken file is logged and the built-in values are used.
    [[nodiscard]] static Configs::DailyOperationsConfig LoadConfig(const std::filesystem::path& assetsRoot);
    // configs/daily_operations_gift_boxes.json; a missing or broken file is logged and gives no boxes.
    [[nodiscard]] static Configs::DailyOperationsRewardGiftBoxesConfig LoadGiftBoxes(
        const std::filesystem::path& assetsRoot);
    // configs/daily_operations_tutorial.json {"is_enabled", "starter_id", "tutorial_id"}; a missing or
    // broken file is logged and leaves the starter switched off.
    [[nodiscard]] static DailyOperationsTutorialStarterConfig LoadTutorialStarterConfig(
        const std::filesystem::path& assetsRoot);
    // The "daily_operations" sheet's parser, which fills the config bound here.
    [[nodiscard]] static std::vector<std::shared_ptr<Quenby::BalanceSheets::BaseCsvSheetParser>>
    SheetParsers();

    void InstallBindings(platform::di::Container& container) override;

private:
    Configs::DailyOperationsConfig _config;
    Configs::DailyOperationsRewardGiftBoxesConfig _giftBoxes;
};

}  // namespace brevok::App::DailyOperations
