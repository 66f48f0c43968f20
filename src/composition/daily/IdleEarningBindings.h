// Idle earning in the game. InstallIdleEarningSeams (before the mini shop, which keeps its locked
// stand-in only where nothing is bound): the config asset from configs/idle_earning.json, which the
// "idle_earning" sheet fills at start-up, and the mini shop's idle source. The main-menu module binds
// the feature's services, its queue window among them; the notifications bind its group from
// configs/notifications/idle_earning.json.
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

void InstallIdleEarningSeams(platform::di::Container& container, const std::filesystem::path& assetsRoot);

[[nodiscard]] std::shared_ptr<brevok::Menu::BaseMainMenuModuleInstaller> MakeIdleEarningMainMenuModule();

[[nodiscard]] std::vector<std::shared_ptr<Quenby::BalanceSheets::BaseCsvSheetParser>>
IdleEarningSheetParsers();

void RegisterIdleEarningComponents(platform::ComponentRegistry& registry,
                                   platform::di::ComponentInjectors& injectors);

}  // namespace project
