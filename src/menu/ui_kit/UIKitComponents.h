// Registers the UI kit's scene components (animation components, battle HUD widgets, first-impression
// elements and the stage difficulty label) with the template registry and the injectors.
#pragma once

namespace platform {
class ComponentRegistry;
namespace di {
class ComponentInjectors;
}
}  // namespace platform

namespace brevok::UIKit {

void RegisterUIKitComponents(platform::ComponentRegistry& registry,
                             platform::di::ComponentInjectors& injectors);

}  // namespace brevok::UIKit
