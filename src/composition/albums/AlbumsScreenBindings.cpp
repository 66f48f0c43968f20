/*
 * Joins the album screens' separate installers into two steps: one binds the popups and widgets in
 * the container, the other registers the components of the screen, the widgets and the pack
 * opening.
 */
#include "composition/albums/AlbumsScreenBindings.h"

#include "albums/pack_opening/PackOpeningComponents.h"
#include "albums/pack_opening/PackOpeningStagesComponents.h"
#include "albums/ui/screen/AlbumsPopupsModuleInstaller.h"
#include "albums/ui/screen/AlbumsScreenComponents.h"
#include "albums/ui/widgets/AlbumsWidgetsInstaller.h"

namespace project {

void InstallAlbumsScreen(platform::di::Container& container) {
    brevok::App::Albums::UI::AlbumsPopupsModuleInstaller().InstallBindings(container);
    brevok::App::Albums::UI::AlbumsWidgetsInstaller::InstallBindings(container);
}

// Pack opening has components registered here but no installer of its own in the function above.
// The same registry and injectors go to all four calls.
void RegisterAlbumsScreenComponents(platform::ComponentRegistry& registry,
                                    platform::di::ComponentInjectors& injectors) {
    brevok::App::Albums::UI::RegisterAlbumsScreenComponents(registry, injectors);
    brevok::App::Albums::UI::AlbumsWidgetsInstaller::RegisterComponents(registry, injectors);
    brevok::App::Albums::PackOpening::RegisterPackOpeningComponents(registry, injectors);
    brevok::App::Albums::PackOpening::RegisterPackOpeningStagesComponents(registry, injectors);
}

}  // namespace project
