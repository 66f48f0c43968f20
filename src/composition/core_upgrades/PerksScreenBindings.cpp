/*
 * Passes the registry and the injectors straight to the perks screen's own registration and adds
 * nothing to either itself.
 */
#include "composition/core_upgrades/PerksScreenBindings.h"

#include "core_upgrades/perks/screen/PerksScreenComponents.h"

namespace project {

void RegisterPerksScreenComponents(platform::ComponentRegistry& registry,
                                   platform::di::ComponentInjectors& injectors) {
    brevok::CoreUpgrades::Perks::RegisterPerksScreenComponents(registry, injectors);
}

}  // namespace project
