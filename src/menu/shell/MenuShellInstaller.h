// The menu shell for the game: the UI remote configs, the popup spawner (app-wide and game), the
// info popup with its styles and the error popup's config, the back-button gate and its stack, the
// UI flow handler, the main-menu root (visibility service, windows queue, bottom menu), the menu's
// windows queue with its remote order, the tutorial library (analytics, tutorials window), the
// tooltip library, the palette config and the "Menu" developer page. Configs come from the assets
// (ui/menu/...). The play button's game starter and the feature gates of the bottom menu are bound
// by the composition. RegisterMenuComponents makes the menu's components known to templates.
#pragma once

#include "platform/di/Installer.h"

namespace platform {
class Assets;
class ComponentRegistry;
namespace di {
class ComponentInjectors;
}
}  // namespace platform

namespace brevok::Menu {

class MenuShellInstaller final : public platform::di::IInstaller {
public:
    explicit MenuShellInstaller(platform::Assets& assets) : _assets(assets) {}
    void InstallBindings(platform::di::Container& container) override;

private:
    platform::Assets& _assets;
};

void RegisterMenuComponents(platform::ComponentRegistry& registry,
                            platform::di::ComponentInjectors& injectors);

}  // namespace brevok::Menu
