// The store's booster slot components for the templates: the action button, the slot item, the
// extra-booster view and the group view.
#pragma once

namespace platform {
class ComponentRegistry;
namespace di {
class ComponentInjectors;
}
}  // namespace platform

namespace brevok::Boosters {

void RegisterBoosterStoreComponents(platform::ComponentRegistry& registry,
                                    platform::di::ComponentInjectors& injectors);

}  // namespace brevok::Boosters
