// The store's booster slots in the app's container: the slot state service beside the boosters
// feature, and the components of the slots and of the booster info popup for the templates.
#pragma once

namespace platform {
class ComponentRegistry;
namespace di {
class ComponentInjectors;
class Container;
}  // namespace di
}  // namespace platform

namespace project {

// After the store's and the boosters' bindings are known to the container (any order of binding).
void InstallBoosterStore(platform::di::Container& container);
void RegisterBoosterStoreComponents(platform::ComponentRegistry& registry,
                                    platform::di::ComponentInjectors& injectors);

}  // namespace project
