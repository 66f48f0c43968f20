// The core upgrades screen in the game: its controller (the menu scene's view hands itself to it),
// the rank bar's reward markers, and the components of the screen, the bar, the stat values, the
// tab's notifier and the menu variant switch for the menu's templates.
#pragma once

namespace platform {
class ComponentRegistry;
namespace di {
class ComponentInjectors;
class Container;
}  // namespace di
}  // namespace platform

namespace project {

// In the app-wide container, beside the core upgrades model and cards (InstallCoreUpgrades).
void InstallCoreUpgradesScreen(platform::di::Container& container);
void RegisterCoreUpgradesScreenComponents(platform::ComponentRegistry& registry,
                                          platform::di::ComponentInjectors& injectors);

}  // namespace project
