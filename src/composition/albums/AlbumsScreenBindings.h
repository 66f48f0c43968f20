// The album screens in the game: the album screen behind the albums tab, its popups through the
// album popup service (which takes over the albums' window-turn and completion popups), the widgets,
// sticker views, stars store and pack-collect flight, and the bottom bar's albums gate and badge.
// InstallAlbumsScreen binds before the albums' model and packs, so their popups and gate are these.
#pragma once

namespace platform {
class ComponentRegistry;
namespace di {
class ComponentInjectors;
class Container;
}  // namespace di
}  // namespace platform

namespace project {

void InstallAlbumsScreen(platform::di::Container& container);

void RegisterAlbumsScreenComponents(platform::ComponentRegistry& registry,
                                    platform::di::ComponentInjectors& injectors);

}  // namespace project
