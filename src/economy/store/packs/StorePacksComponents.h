// The pack groups' components for the templates: the six group views and their item widgets.
#pragma once

namespace platform {
class ComponentRegistry;
namespace di {
class ComponentInjectors;
}
}  // namespace platform

namespace brevok::Store {

void RegisterStorePacksComponents(platform::ComponentRegistry& registry,
                                  platform::di::ComponentInjectors& injectors);

}  // namespace brevok::Store
