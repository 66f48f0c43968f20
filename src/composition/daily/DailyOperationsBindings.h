// Daily operations in the game: the mode's config (configs/daily_operations.json), its remote switch,
// gate and availability, the saved day with its holder and system, the modifier roll, the day's
// generation, queries and progress, and its battles: the level system the level controller follows,
// the launcher, the mode's providers of bots, level skins, upgrades and analytics, the result
// handler and the developer page and dev buttons. The mode's battle scene installer binds the result
// rewards and the win and lose screens; the sheet parser fills the config from the
// "daily_operations" sheet.
#pragma once

#include <filesystem>
#include <memory>
#include <vector>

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

namespace project {

// devButtons: the main menu's daily_ops buttons work (runs no hand plays); devPanel: the page.
void InstallDailyOperations(platform::di::Container& container, const std::filesystem::path& assetsRoot,
                            bool devPanel, bool devButtons);

// The daily-operations battle scene's container.
void InstallDailyOperationsGameplayScene(platform::di::Container& container);

// The "daily_operations" balance sheet's parser.
[[nodiscard]] std::vector<std::shared_ptr<Quenby::BalanceSheets::BaseCsvSheetParser>>
DailyOperationsSheetParsers();

void RegisterDailyOperationsComponents(platform::ComponentRegistry& registry,
                                       platform::di::ComponentInjectors& injectors);

}  // namespace project
