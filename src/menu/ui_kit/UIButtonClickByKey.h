// Clicks a button when one of its keyboard keys goes down, at most once per cooldown of game time
// (two listed keys in the same frame click once). Template fields "uiButton" (path; empty: the
// button on this object), "keyCodes" (key names: "a" to "z", "0" to "9", "space", "return", "tab";
// an unknown name is logged and skipped) and "clickCooldown" (seconds, default 0.5).
#pragma once

#include <limits>
#include <string>
#include <vector>

#include "platform/di/ComponentInjectors.h"
#include "platform/input/Keys.h"
#include "platform/scene/Component.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/Ref.h"

namespace platform {
class Button;
class Clock;
class InputSystem;
}  // namespace platform

namespace brevok::Menu {

class UIButtonClickByKey final : public platform::Component {
public:
    static void Register(platform::ComponentRegistry& registry, platform::di::ComponentInjectors& injectors);

    void Construct(platform::Clock& clock, platform::InputSystem* input);

    // Whether more than the cooldown of game time has passed since the last click by key.
    [[nodiscard]] bool CanClick() const;

protected:
    void Awake() override;
    void Update() override;

private:
    platform::Ref<platform::Button> _uiButton;
    std::vector<std::string> _keyNames;
    std::vector<platform::KeyCode> _keyCodes;
    float _clickCooldown = 0.5f;
    // A first press always clicks.
    double _lastClickedTime = -std::numeric_limits<double>::infinity();
    platform::Clock* _clock = nullptr;
    platform::InputSystem* _input = nullptr;
};

}  // namespace brevok::Menu
