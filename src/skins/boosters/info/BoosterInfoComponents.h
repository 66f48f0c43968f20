// The booster info popup's components for the templates.
#pragma once

namespace platform {
class ComponentRegistry;
namespace di {
class ComponentInjectors;
}
}  // namespace platform

namespace brevok::Boosters {

void RegisterBoosterInfoComponents(platform::ComponentRegistry& registry,
                                   platform::di::ComponentInjectors& injectors);

}  // namespace brevok::Boosters
