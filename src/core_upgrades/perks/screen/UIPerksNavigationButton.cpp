/*
 * Turns taps, and for a back button also the hardware back event, into a menu signal on the UI
 * dispatcher. Construct settles the action first, then hooks the inputs that action needs; both
 * inputs end in Raise, which picks the signal.
 */
#include "core_upgrades/perks/screen/UIPerksNavigationButton.h"

#include "battle/signals/EventUIDispatcher.h"
#include "battle/signals/UISignals.h"
#include "menu/shell/BackButtonWrapper.h"
#include "platform/core/Log.h"
#include "platform/di/ComponentInjectors.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/View.h"

namespace brevok::CoreUpgrades::Perks {

void UIPerksNavigationButton::Register(platform::ComponentRegistry& registry,
                                       platform::di::ComponentInjectors& injectors) {
    injectors.Register<UIPerksNavigationButton>(registry, "UIPerksNavigationButton")
        .Field("action", &UIPerksNavigationButton::_action)
        .Field("button", &UIPerksNavigationButton::_button)
        .Field("view", &UIPerksNavigationButton::_view);
}

void UIPerksNavigationButton::Construct(Gameplays::EventUIDispatcher& dispatcher,
                                        Menu::BackButtonWrapper& backButton) {
    _dispatcher = &dispatcher;
    _backButton = &backButton;
    // This must come before the IsBack test below: an unknown action is rewritten to open, so such
    // a button gets no hardware back subscription.
    if (_action != "open" && _action != "back") {
        platform::Log::Warning("UIPerksNavigationButton", "Construct",
                               GetGameObject().Path() + ": unknown action '" + _action + "'; \"open\" used");
        _action = "open";
    }
    // Without a button the tap is left out, but a back action still listens to the hardware
    // button.
    platform::Button* button = _button.Get();
    if (button == nullptr) {
        button = GetGameObject().GetComponent<platform::Button>();
    }
    if (button != nullptr) {
        _hooked = platform::Ref<platform::Button>(button);
        _clicked = button->Clicked.Subscribe([this] { Raise(); });
    }
    // Only a back button needs the view, to tell whether its own screen is the one showing.
    if (IsBack()) {
        if (_view.Get() == nullptr) {
            _view = platform::Ref<platform::View>(GetGameObject().GetComponentInParent<platform::View>());
        }
        _back = backButton.EnabledBackButtonRaised.Subscribe([this] { OnBackButton(); });
    }
}

// The lambdas hold this, so both subscriptions end with the component. _backButton is null if
// Construct never ran.
void UIPerksNavigationButton::OnDestroy() {
    if (platform::Button* button = _hooked.Get()) {
        button->Clicked.Unsubscribe(_clicked);
    }
    if (_backButton != nullptr) {
        _backButton->EnabledBackButtonRaised.Unsubscribe(_back);
    }
}

void UIPerksNavigationButton::Raise() {
    if (_dispatcher == nullptr) {
        return;
    }
    // The action is read on each call, so there is one path for both directions.
    _dispatcher->RaiseStreamSignal(IsBack() ? Gameplays::Signals::MENU::MAIN
                                            : Gameplays::Signals::MENU::PERKS);
}

// The event arrives whether or not this screen shows, so the visibility check keeps a hidden perks
// screen from sending the menu to MAIN. With no view found nothing is raised; a tap skips this
// check.
void UIPerksNavigationButton::OnBackButton() {
    const platform::View* view = _view.Get();
    if (view != nullptr && view->IsVisible()) {
        Raise();
    }
}

}  // namespace brevok::CoreUpgrades::Perks
