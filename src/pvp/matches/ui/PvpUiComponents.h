// Adds the PvP views' components to the templates: the search screen and its cards, the PvP tab's
// widgets, and the win and lose screens with their parts.
#pragma once

namespace platform {
class ComponentRegistry;
namespace di {
class ComponentInjectors;
}
}  // namespace platform

namespace brevok::Pvp::UI {

void RegisterPvpUiComponents(platform::ComponentRegistry& registry,
                             platform::di::ComponentInjectors& injectors);

}  // namespace brevok::Pvp::UI
