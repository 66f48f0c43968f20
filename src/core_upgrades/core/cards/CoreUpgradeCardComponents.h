// Registers the core-upgrade card components for templates (fields as each header lists them) and
// their Construct injection. Call once in set-up code, before card templates are instantiated.
#pragma once

namespace platform {
class ComponentRegistry;
namespace di {
class ComponentInjectors;
}
}  // namespace platform

namespace brevok::CoreUpgrades {

void RegisterCoreUpgradeCardComponents(platform::ComponentRegistry& registry,
                                       platform::di::ComponentInjectors& injectors);

}  // namespace brevok::CoreUpgrades
