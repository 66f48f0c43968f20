// The main scene's menu: a portrait canvas holding the main menu, the plain screens of the tabs
// whose features are not built yet, the bottom bar, the popup root and the tooltip layer, all from
// templates listed in ui/menu/screens and injected from the container, and the flow controller
// running ui/menu/flow. It loads the localization folder and the menu's popup registry, hands the
// flow to the UI flow handler and the main-menu view to the visibility service. Its objects are
// destroyed with it. Main thread only.
#pragma once

#include <string_view>

#include "platform/scene/Ref.h"
#include "platform/scene/SceneFwd.h"
#include "platform/ui/UiFwd.h"

namespace platform {
class Assets;
namespace di {
class Container;
}
}  // namespace platform

namespace brevok::Menu {

class MainMenuScene final {
public:
    static constexpr std::string_view CanvasName = "MenuCanvas";

    MainMenuScene(platform::UiSystem& ui, platform::Scene& scene, platform::Assets& assets,
                  platform::di::Container& container);
    ~MainMenuScene();
    MainMenuScene(const MainMenuScene&) = delete;
    MainMenuScene& operator=(const MainMenuScene&) = delete;

    [[nodiscard]] platform::FlowGraph* Graph() const;
    [[nodiscard]] platform::GameObject* Root() const { return _root.Get(); }

private:
    platform::UiSystem& _ui;
    platform::Ref<platform::GameObject> _root;
    platform::Ref<platform::GameObject> _popupRoot;
    platform::Ref<platform::FlowController> _flow;
};

}  // namespace brevok::Menu
