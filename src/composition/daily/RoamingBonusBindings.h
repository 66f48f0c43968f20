// The roaming bonus drone in the game. InstallRoamingBonusConfigs binds its configs from
// configs/roaming_bonus.json (in the container whose sheet pipeline runs RoamingBonusSheetParsers,
// which fill them); MakeRoamingBonusMainMenuModule is the main-menu module with the drone's
// services, and with the developer panel its "EVENTS/Roaming Bonus" page; the components are the
// drone's view (on the main menu), its entity and the popup "UIRoamingBonusPopup".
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

void InstallRoamingBonusConfigs(platform::di::Container& container, const std::filesystem::path& assetsRoot);

[[nodiscard]] std::shared_ptr<brevok::Menu::BaseMainMenuModuleInstaller> MakeRoamingBonusMainMenuModule(
    bool devPanel);

// The "roaming_bonus" balance sheet's parser.
[[nodiscard]] std::vector<std::shared_ptr<Quenby::BalanceSheets::BaseCsvSheetParser>>
RoamingBonusSheetParsers();

void RegisterRoamingBonusComponents(platform::ComponentRegistry& registry,
                                    platform::di::ComponentInjectors& injectors);

}  // namespace project
