/*
 * Turns a menu button into one dev action picked by a text field. Register ties the "action" field
 * to _action, Construct hides the object or hooks up the click, and Press compares the text and
 * calls the action. Construct already reads _action, so the field must be filled before it runs.
 */
#include "albums/core/devtools/UIAlbumsDevButton.h"

#include "albums/core/devtools/AlbumsDevActions.h"
#include "platform/core/Log.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Button.h"

namespace brevok::App::Albums::DevTools {

void UIAlbumsDevButton::Register(platform::ComponentRegistry& registry,
                                 platform::di::ComponentInjectors& injectors) {
    injectors.Register<UIAlbumsDevButton>(registry, "UIAlbumsDevButton")
        .Field("action", &UIAlbumsDevButton::_action);
}

void UIAlbumsDevButton::Construct(AlbumsDevActions& actions, AlbumsDevButtons* enabled) {
    // Leaving here keeps _actions null, so Press on a hidden button does nothing.
    if (enabled == nullptr) {
        GetGameObject().SetActive(false);
        return;
    }
    // Only a warning: the button stays visible, but Press matches none of its branches.
    if (_action != OpenNextAction && _action != ExpireAction && _action != TurnAction) {
        platform::Log::Warning("UIAlbumsDevButton", "Construct",
                               GetGameObject().Path() + ": unknown action '" + _action + "'");
    }
    _actions = &actions;
    if (platform::Button* button = GetGameObject().GetComponent<platform::Button>()) {
        _button = platform::Ref<platform::Button>(button);
        _clicked = button->Clicked.Subscribe([this] { Press(); });
    }
}

void UIAlbumsDevButton::OnDestroy() {
    // The click handler captures this, so it must not outlive the component.
    if (platform::Button* button = _button.Get()) {
        button->Clicked.Unsubscribe(_clicked);
    }
}

void UIAlbumsDevButton::Press() {
    if (_actions == nullptr) {
        return;
    }
    if (_action == OpenNextAction) {
        _actions->OpenNextPack();
    } else if (_action == ExpireAction) {
        _actions->Expire();
    } else if (_action == TurnAction) {
        _actions->RunWindowTurn();
    }
}

}  // namespace brevok::App::Albums::DevTools
