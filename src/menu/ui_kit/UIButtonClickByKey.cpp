/*
 * Turns key presses into clicks on a button. Awake resolves the button and translates the key
 * names from the template into codes; Update then polls those codes each frame. The cooldown is
 * measured on the injected clock, so Construct must have supplied it before a click can happen.
 */
#include "menu/ui_kit/UIButtonClickByKey.h"

#include "platform/core/Clock.h"
#include "platform/core/Log.h"
#include "platform/input/InputSystem.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Button.h"

namespace brevok::Menu {

void UIButtonClickByKey::Register(platform::ComponentRegistry& registry,
                                  platform::di::ComponentInjectors& injectors) {
    injectors.Register<UIButtonClickByKey>(registry, "UIButtonClickByKey")
        .Field("uiButton", &UIButtonClickByKey::_uiButton)
        .Field("keyCodes", &UIButtonClickByKey::_keyNames)
        .Field("clickCooldown", &UIButtonClickByKey::_clickCooldown);
}

// The input system may be null; Update then does nothing.
void UIButtonClickByKey::Construct(platform::Clock& clock, platform::InputSystem* input) {
    _clock = &clock;
    _input = input;
}

void UIButtonClickByKey::Awake() {
    // A button set in the template wins over the one on this node.
    if (_uiButton.Get() == nullptr) {
        _uiButton = platform::Ref<platform::Button>(GetGameObject().GetComponent<platform::Button>());
    }
    // Cleared first, so that a repeated call does not list keys twice.
    _keyCodes.clear();
    for (const std::string& name : _keyNames) {
        if (const auto key = platform::KeyFromName(name)) {
            _keyCodes.push_back(*key);
        } else {
            platform::Log::Warning("UIButtonClickByKey", "Awake",
                                   GetGameObject().Path() + ": unknown key '" + name + "'");
        }
    }
}

bool UIButtonClickByKey::CanClick() const {
    // The comparison is strict: with a cooldown of 0.5 and a click at 10.0, a press at 10.5 is
    // refused and one at 10.75 accepted. The initial minus infinity makes the difference infinite,
    // which passes any finite cooldown.
    return _clock != nullptr && _clock->Time() - _lastClickedTime > _clickCooldown;
}

void UIButtonClickByKey::Update() {
    platform::Button* button = _uiButton.Get();
    if (_input == nullptr || _clock == nullptr || button == nullptr) {
        return;
    }
    for (const platform::KeyCode key : _keyCodes) {
        // A press during the cooldown is dropped, not saved for later.
        if (_input->WasKeyPressed(key) && CanClick()) {
            button->Click();
            _lastClickedTime = _clock->Time();
            // One click per frame is enough, even with a cooldown of 0 or less.
            break;
        }
    }
}

}  // namespace brevok::Menu
