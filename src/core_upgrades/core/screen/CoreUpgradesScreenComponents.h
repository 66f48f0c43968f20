// Registers the core upgrades screen's components for templates (the screen, its rank bar and
// markers, the stat values, the tab's notifier, the menu variant switch, the tooltip listener) and
// their Construct injection. Call once in set-up code, before the menu's templates are made.
#pragma once

namespace platform {
class ComponentRegistry;
namespace di {
class ComponentInjectors;
}
}  // namespace platform

namespace brevok::CoreUpgrades {

void RegisterCoreUpgradesScreenComponents(platform::ComponentRegistry& registry,
                                          platform::di::ComponentInjectors& injectors);

}  // namespace brevok::CoreUpgrades
