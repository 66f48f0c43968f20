// The lucky wheel in the game. InstallLuckyWheelSeams (before the mini shop and the notifications,
// which keep their stand-ins only where nothing is bound): the wheel's configs from
// configs/lucky_wheel/, and the mini shop's wheel sources (the gate and popup, the daily ticket
// claims), which resolve the wheel's services when first asked. MakeLuckyWheelMainMenuModule: the
// wheel's services, the spin transaction, its window of the queue and the popup's pool of reward
// entries. The "daily_rewards" sheet's parser, and the template components.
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

void InstallLuckyWheelSeams(platform::di::Container& container, const std::filesystem::path& assetsRoot);

[[nodiscard]] std::shared_ptr<brevok::Menu::BaseMainMenuModuleInstaller> MakeLuckyWheelMainMenuModule();

[[nodiscard]] std::vector<std::shared_ptr<Quenby::BalanceSheets::BaseCsvSheetParser>>
LuckyWheelSheetParsers();

void RegisterLuckyWheelComponents(platform::ComponentRegistry& registry,
                                  platform::di::ComponentInjectors& injectors);

}  // namespace project
