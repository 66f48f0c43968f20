// The menu shell for the game: the UI remote configs, the popup spawner (app-wide and game), the
// info popup with its styles and the error popup's config, the back-button gate and its stack, the
// UI flow handler, the main-menu root (visibility service, windows queue, bottom menu), the menu's
// windows queue with its remote order, the tutorial library (analytics, tutorials window), the
// tooltip library, the palette config and the "Menu" developer page. Configs come from the assets
// (ui/menu/...). The play button's game starter and the feature gates of the bottom menu are bound
// by the composition, which may add tutorial modules of other features. RegisterMenuComponents makes the menu's components known to templates.
#pragma once

#include <memory>
#include <vector>

#include "menu/shell/ModuleInstallers.h"
#include "menu/tutorials/TutorialsAssetInstaller.h"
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
    using TutorialModules = std::vector<std::shared_ptr<Dravik::Tutorials::BaseTutorialsModuleAssetInstaller>>;
    using MainMenuModules = std::vector<std::shared_ptr<BaseMainMenuModuleInstaller>>;
    // extraTutorialModules run after the shell's own tutorial modules, extraMainMenuModules after the
    // main-menu root's own modules.
    explicit MenuShellInstaller(platform::Assets& assets, TutorialModules extraTutorialModules = {},
                                MainMenuModules extraMainMenuModules = {})
        : _assets(assets),
          _extraTutorialModules(std::move(extraTutorialModules)),
          _extraMainMenuModules(std::move(extraMainMenuModules)) {}
    void InstallBindings(platform::di::Container& container) override;

private:
    platform::Assets& _assets;
    TutorialModules _extraTutorialModules;
    MainMenuModules _extraMainMenuModules;
};

void RegisterMenuComponents(platform::ComponentRegistry& registry,
                            platform::di::ComponentInjectors& injectors);

}  // namespace brevok::Menu
