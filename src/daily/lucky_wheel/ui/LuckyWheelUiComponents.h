// Registers the wheel's template components (popup, buttons, animation, widgets, menu button).
#pragma once

namespace platform {
class ComponentRegistry;
namespace di {
class ComponentInjectors;
}
}  // namespace platform

namespace brevok::App::LuckyWheel::UI {

void RegisterLuckyWheelUiComponents(platform::ComponentRegistry& registry,
                                    platform::di::ComponentInjectors& injectors);

}  // namespace brevok::App::LuckyWheel::UI
