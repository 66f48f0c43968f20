// The album screen's components for the menu's templates: the screen, its set cards and sets list,
// the timer and stars-store button, the sets, set rewards, rules, expired-album and new-album
// popups, and the albums tab's badge.
#pragma once

namespace platform {
class ComponentRegistry;
namespace di {
class ComponentInjectors;
}
}  // namespace platform

namespace brevok::App::Albums::UI {

void RegisterAlbumsScreenComponents(platform::ComponentRegistry& registry,
                                    platform::di::ComponentInjectors& injectors);

}  // namespace brevok::App::Albums::UI
