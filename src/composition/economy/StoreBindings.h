// The store in the game: its services bound by the store's installer over the held boosters, and
// its screen's components registered for the templates.
#pragma once

namespace platform {
class ComponentRegistry;
namespace di {
class ComponentInjectors;
class Container;
}  // namespace di
}  // namespace platform

namespace project {

// After the economy's and the menu shell's bindings (the badges read the boosters, the navigation
// the bottom menu).
void InstallStore(platform::di::Container& container);
void RegisterStoreComponents(platform::ComponentRegistry& registry, platform::di::ComponentInjectors& injectors);

}  // namespace project
