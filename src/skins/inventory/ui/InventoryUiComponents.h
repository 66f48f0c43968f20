// The inventory's UI components, registered for templates and made injectable where they take
// services: the skin card and its widgets, the skin pictures, the equipped-skin previewers and
// their decorations, the skin-fragments reward card with its progress block, the recycling card
// grid, the tab strip and its tabs, the badges updater, the inventory screen and its colour panel. The card's reward buttons need a
// "UIInventoryRewardButton" component, registered by the composition. Call once in set-up code.
#pragma once

namespace platform {
class ComponentRegistry;
namespace di {
class ComponentInjectors;
}
}  // namespace platform

namespace brevok::Inventory {

void RegisterInventoryUiComponents(platform::ComponentRegistry& registry,
                                   platform::di::ComponentInjectors& injectors);

}  // namespace brevok::Inventory
