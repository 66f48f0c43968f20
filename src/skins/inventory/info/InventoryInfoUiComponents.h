// Registers the skin info popup's components (the popup, its preview and buttons, the stats panels
// of ordinary and leader skins, the equip and upgrade panels) and the not-enough popup, for
// RegisterInventoryUiComponents.
#pragma once

namespace platform {
class ComponentRegistry;
namespace di {
class ComponentInjectors;
}
}  // namespace platform

namespace brevok::Inventory {

void RegisterInventoryInfoUiComponents(platform::ComponentRegistry& registry,
                                       platform::di::ComponentInjectors& injectors);

}  // namespace brevok::Inventory
