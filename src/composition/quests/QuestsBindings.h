// The quests in the game: the daily and weekly collections and their trophy roads from
// configs/quests.json and configs/trophy_roads.json (the quests sheet tunes them), the library
// and the trophy road, the game's requirement kinds, GO actions, targets and collect sound, the
// activator that opens both collections at the remote level "quests_start_show_from_level", and
// the "GAME/Quests" developer page. The seams let local notifications and the mini shop see them.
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

// Before the notifications' and the mini shop's bindings, which bind closed stand-ins otherwise.
void InstallQuestsSeams(platform::di::Container& container);
// After the battle's, the menu's and the economy's bindings.
void InstallQuests(platform::di::Container& container, const std::filesystem::path& assetsRoot,
                   bool devPanel);
[[nodiscard]] std::vector<std::shared_ptr<Quenby::BalanceSheets::BaseCsvSheetParser>> QuestsSheetParsers();
// The quests popup's, the trophy road's and the main menu quests button's components.
void RegisterQuestsComponents(platform::ComponentRegistry& registry,
                              platform::di::ComponentInjectors& injectors);

}  // namespace project
