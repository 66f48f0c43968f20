// Registers the offer popups' components with the template registry and the component injectors.
#pragma once

namespace platform {
class ComponentRegistry;
namespace di {
class ComponentInjectors;
}
}  // namespace platform

namespace brevok::OfferSystem::UI {

void RegisterOfferUIComponents(platform::ComponentRegistry& registry, platform::di::ComponentInjectors& injectors);

}  // namespace brevok::OfferSystem::UI
