// The tap gate after the reveal: the tap-to-continue area and the unpack view's hide-on-back
// component, whose close buttons cover that area. Hidden, the area is gone at once and the
// hide-on-back component ignores the back action and the taps; shown, a tap or the back action
// hides the unpack view. Template fields: "uiContainer" (a node with a View), "hideByBackButton"
// (the unpack view's UIHideByBackButton).
#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/Ref.h"

namespace platform {
class View;
namespace di {
class ComponentInjectors;
}
}  // namespace platform

namespace brevok::Menu {
class UIHideByBackButton;
}

namespace brevok::App::Albums::PackOpening {

class UITapToContinueWidget final : public platform::Component {
public:
    static void Register(platform::ComponentRegistry& registry, platform::di::ComponentInjectors& injectors);

    // Lets the back action and the taps through, and shows the area (animated).
    void Show();
    // Blocks them and hides the area at once.
    void Hide();
    // The hide-on-back component's disable flag = !active.
    void SetActive(bool active);

private:
    platform::Ref<platform::View> _uiContainer;
    platform::Ref<Menu::UIHideByBackButton> _hideByBackButton;
};

}  // namespace brevok::App::Albums::PackOpening
