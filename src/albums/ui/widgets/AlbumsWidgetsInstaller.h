// How the album widgets are bound: the stars store's purchase and rewards preview and the pack
// collect flight (also the rewards' IStickerPackCollectFx) as single instances, and the template components
// of the widgets, sticker views, stars store and collect popup (injected through Construct where they take
// services).
#pragma once

namespace platform {
class ComponentRegistry;
namespace di {
class ComponentInjectors;
class Container;
}  // namespace di
}  // namespace platform

namespace brevok::App::Albums::UI {

class AlbumsWidgetsInstaller final {
public:
    // Needs the economy's rewards services, the tooltips, the popup spawner, the UI system and the
    // albums' config provider, analytics, stars currency and pack style provider bound first or later.
    static void InstallBindings(platform::di::Container& container);
    static void RegisterComponents(platform::ComponentRegistry& registry,
                                   platform::di::ComponentInjectors& injectors);
};

}  // namespace brevok::App::Albums::UI
