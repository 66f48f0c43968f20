// The booster opening screen's UI components, registered for templates and made injectable where
// they take services: the popup and its controller, state machine, tap handler, speed and
// vibrations, the package and its opener, the outlined texts' switcher, the extra-booster offer,
// the cards' collection, grid and card widgets with their new badge. The particles are the
// rewards' confetti bursts (registered with the rewards' components). Call once in set-up code.
#pragma once

namespace platform {
class ComponentRegistry;
namespace di {
class ComponentInjectors;
}
}  // namespace platform

namespace brevok::Boosters {

void RegisterBoosterScreenComponents(platform::ComponentRegistry& registry,
                                     platform::di::ComponentInjectors& injectors);

}  // namespace brevok::Boosters
