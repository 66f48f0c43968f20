// Registers the perks screen's components (scroll view, cells, cell contents, status widgets,
// connection blocks, background, notifiers, buttons) for templates, with Construct injection where
// they take services.
#pragma once

namespace platform {
class ComponentRegistry;
namespace di {
class ComponentInjectors;
}
}  // namespace platform

namespace brevok::CoreUpgrades::Perks {

void RegisterPerksScreenComponents(platform::ComponentRegistry& registry,
                                   platform::di::ComponentInjectors& injectors);

}  // namespace brevok::CoreUpgrades::Perks
