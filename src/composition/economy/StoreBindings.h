// The store in the game: its services bound by the store's installer over the held boosters, and
// its screen's components registered for the templates.
#pragma once

#include <cstdint>
#include <optional>

namespace platform {
class ComponentRegistry;
namespace di {
class ComponentInjectors;
class Container;
}  // namespace di
}  // namespace platform

namespace project {

// After the economy's and the menu shell's bindings (the badges read the boosters, the navigation
// the bottom menu). runSeed is the run's `--seed`, when given: the daily slots draw from it.
void InstallStore(platform::di::Container& container, std::optional<std::uint64_t> runSeed);
void RegisterStoreComponents(platform::ComponentRegistry& registry, platform::di::ComponentInjectors& injectors);

}  // namespace project
