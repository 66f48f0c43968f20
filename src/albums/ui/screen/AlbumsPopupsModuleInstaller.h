// Binds the album popup service with its seven providers, the screen's completion check and the
// bottom bar's albums gate. Needs the albums core bound (config provider, configs container,
// current-album controller, generator, completion controllers, pack queue) and the menu's popup
// spawner.
#pragma once

namespace platform::di {
class Container;
}

namespace brevok::App::Albums::UI {

class AlbumsPopupsModuleInstaller final {
public:
    void InstallBindings(platform::di::Container& container) const;
};

}  // namespace brevok::App::Albums::UI
