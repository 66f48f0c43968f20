// The region rush in the game. InstallRegionRushSeams (before the notifications and the mini shop,
// which keep their stand-ins only where nothing is bound): the race config from
// configs/region_rush/region_rush.json, the run seed, the rivals' skins, and the child container
// that holds the race's model with its own initialize, tick and dispose hooks, started at once; the
// race's services the rest of the game reads are bound here from that child, with the
// notifications' stage start and the mini shop's source. BindRegionRushProvider answers the battle
// loop's IRegionRushProvider. The main-menu module binds the window flow (popup controller, the
// remembered-state controllers, the three windows of the queue, the open service, the state
// machine) and, with the developer panel, the "EVENTS/Region Rush" page.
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
namespace brevok::Menu {
class BaseMainMenuModuleInstaller;
}

namespace project {

void InstallRegionRushSeams(platform::di::Container& container, const std::filesystem::path& assetsRoot,
                            std::optional<std::uint64_t> runSeed);

// The battle's IRegionRushProvider: the race's provider from its child container.
void BindRegionRushProvider(platform::di::Container& container);

[[nodiscard]] std::shared_ptr<brevok::Menu::BaseMainMenuModuleInstaller> MakeRegionRushMainMenuModule(
    bool devPanel);

// The "region_rush" balance sheet's parser.
[[nodiscard]] std::vector<std::shared_ptr<Quenby::BalanceSheets::BaseCsvSheetParser>>
RegionRushSheetParsers();

void RegisterRegionRushComponents(platform::ComponentRegistry& registry,
                                  platform::di::ComponentInjectors& injectors);

}  // namespace project
