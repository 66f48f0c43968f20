// Registers the components of the offer popups and their confirmation with the
// template registry and the component injectors. The menu scene calls it with the rest of its UI.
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
