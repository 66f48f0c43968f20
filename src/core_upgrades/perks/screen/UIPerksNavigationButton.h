// A button of the menu that moves to or from the perks screen by raising a MENU signal: "open"
// raises PERKS (the main menu's perks button), "back" raises MAIN on a tap and on the hardware
// back button while its view is visible (the perks screen's back). Template fields: "action"
// ("open" or "back"), "button" (own node's Button when empty), "view" (the back's view; the
// nearest View above when empty).
#pragma once

#include <string>

#include "platform/core/Event.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace platform {
class Button;
class ComponentRegistry;
class View;
namespace di {
class ComponentInjectors;
}
}  // namespace platform

namespace brevok::Gameplays {
class EventUIDispatcher;
}

namespace brevok::Menu {
class BackButtonWrapper;
}

namespace brevok::CoreUpgrades::Perks {

class UIPerksNavigationButton final : public platform::Component {
public:
    static void Register(platform::ComponentRegistry& registry, platform::di::ComponentInjectors& injectors);
    void Construct(Gameplays::EventUIDispatcher& dispatcher, Menu::BackButtonWrapper& backButton);

    std::string _action = "open";
    platform::Ref<platform::Button> _button;
    platform::Ref<platform::View> _view;

protected:
    void OnDestroy() override;

private:
    [[nodiscard]] bool IsBack() const { return _action == "back"; }
    void Raise();
    void OnBackButton();

    Gameplays::EventUIDispatcher* _dispatcher = nullptr;
    Menu::BackButtonWrapper* _backButton = nullptr;
    platform::Ref<platform::Button> _hooked;
    platform::SubscriptionId _clicked = 0;
    platform::SubscriptionId _back = 0;
};

}  // namespace brevok::CoreUpgrades::Perks
