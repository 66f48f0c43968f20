// The perks screen in the game: its components for the menu's templates (the screen, its recycled
// cells and their contents, the connection blocks, the background, the notifiers and the navigation
// buttons, the main menu's perks button among them). The services they use are the perk services
// (InstallPerks).
#pragma once

namespace platform {
class ComponentRegistry;
namespace di {
class ComponentInjectors;
}
}  // namespace platform

namespace project {

void RegisterPerksScreenComponents(platform::ComponentRegistry& registry,
                                   platform::di::ComponentInjectors& injectors);

}  // namespace project
