/*
 * Hands the core upgrades screen's services to the container and its components to the registry
 * and injectors. The two calls are separate, and making one does not do the work of the other.
 */
#include "composition/core_upgrades/CoreUpgradesScreenBindings.h"

#include "core_upgrades/core/screen/CoreUpgradesScreenComponents.h"
#include "core_upgrades/core/screen/CoreUpgradesScreenInstaller.h"

namespace project {

void InstallCoreUpgradesScreen(platform::di::Container& container) {
    brevok::CoreUpgrades::CoreUpgradesScreenInstaller().InstallBindings(container);
}

void RegisterCoreUpgradesScreenComponents(platform::ComponentRegistry& registry,
                                          platform::di::ComponentInjectors& injectors) {
    brevok::CoreUpgrades::RegisterCoreUpgradesScreenComponents(registry, injectors);
}

}  // namespace project
