// PvP in the game: its configs (from assets/configs/pvp/ and the data folder), the app module with
// its modules in their order (score, levels, enemies with the bots' emoji reactions, players,
// leaderboards and their screen, battle emoticons, analytics, developer page), and
// the seams PvP answers for other subsystems: the bots' league data, the PvP mode's upgrade levels
// and level skins (the bots' levels from PvpMetaController), the mini shop's PvP gate. The PvP
// battle scene's installer binds the result controllers. The emoticons' configs come from
// configs/pvp/emoticons.json and enemies_emotions.json. Bind InstallPvp before the mini shop and
// the settings, which keep their stand-ins only where PvP bound nothing.
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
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

void InstallPvp(platform::di::Container& container, const std::filesystem::path& assetsRoot,
                const std::filesystem::path& dataFolder, std::optional<std::uint64_t> runSeed);

// The PvP battle scene's container: the result rewards and the win and lose controllers.
void InstallPvpGameplayScene(platform::di::Container& container);

// The "pvp" balance sheet's parser.
[[nodiscard]] std::vector<std::shared_ptr<Quenby::BalanceSheets::BaseCsvSheetParser>> PvpSheetParsers();

void RegisterPvpComponents(platform::ComponentRegistry& registry,
                           platform::di::ComponentInjectors& injectors);

// The quests' PvP seams: the PvP-unlock level (the level PvP opens at) and the PvP GO's tab.
void InstallPvpQuestsUnlock(platform::di::Container& container);

}  // namespace project
