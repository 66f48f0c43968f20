// The store screen's components for the templates: the screen, the store notifier, the daily
// slots' badge widget and the extra item views.
#pragma once

namespace platform {
class ComponentRegistry;
namespace di {
class ComponentInjectors;
}
}  // namespace platform

namespace brevok::Store {

void RegisterStoreScreenComponents(platform::ComponentRegistry& registry,
                                   platform::di::ComponentInjectors& injectors);

}  // namespace brevok::Store
