// The battle pass in the game: the catalogue config (configs/battle_pass.json, the definitions from
// the "battle_pass" balance sheet) in the app's container where the sheet pipeline fills it, the
// sheet's parser, the main-menu module with the battle pass's own container and the queue's window
// "battle_pass_season_end", and the templates' components (popup, purchase popup, menu panel, stars).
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
namespace brevok::Menu {
class BaseMainMenuModuleInstaller;
}

namespace project {

void InstallBattlePassConfigs(platform::di::Container& container, const std::filesystem::path& assetsRoot);
[[nodiscard]] std::vector<std::shared_ptr<Quenby::BalanceSheets::BaseCsvSheetParser>>
BattlePassSheetParsers();
[[nodiscard]] std::shared_ptr<brevok::Menu::BaseMainMenuModuleInstaller> MakeBattlePassMainMenuModule();
void RegisterBattlePassComponents(platform::ComponentRegistry& registry,
                                  platform::di::ComponentInjectors& injectors);

}  // namespace project
