/*
 * Ties a scene button to TutorialSystem: the registered fields choose the action, Construct checks
 * the marker and subscribes to the click, Press carries the action out and OnDestroy drops the
 * subscription. The stored system pointer doubles as the sign that the button is enabled.
 */
#include "menu/tutorials/dev/UITutorialsDevButton.h"

#include <stdexcept>

#include "menu/tutorials/TutorialSystem.h"
#include "platform/core/Log.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Button.h"

namespace Dravik::Tutorials {

void UITutorialsDevButton::Register(platform::ComponentRegistry& registry,
                                    platform::di::ComponentInjectors& injectors) {
    injectors.Register<UITutorialsDevButton>(registry, "UITutorialsDevButton")
        .Field("action", &UITutorialsDevButton::_action)
        .Field("tutorialId", &UITutorialsDevButton::_tutorialId);
}

void UITutorialsDevButton::Construct(TutorialSystem& tutorials, TutorialsDevButtons* enabled) {
    // Returns before the system pointer is set, so a direct call to Press on a switched-off button
    // does nothing either.
    if (enabled == nullptr) {
        GetGameObject().SetActive(false);
        return;
    }
    // An unknown action is only logged; the button is still wired, but Press matches no branch and
    // has no effect.
    if (_action != StartAction && _action != CompleteAction && _action != CancelAction) {
        platform::Log::Warning("UITutorialsDevButton", "Construct",
                               GetGameObject().Path() + ": unknown action '" + _action + "'");
    }
    _tutorialSystem = &tutorials;
    // The Button is optional, since scripted runs can call Press directly.
    if (platform::Button* button = GetGameObject().GetComponent<platform::Button>()) {
        _button = platform::Ref<platform::Button>(button);
        _clicked = button->Clicked.Subscribe([this] { Press(); });
    }
}

void UITutorialsDevButton::OnDestroy() {
    // Empty when no Button was found or when it has already been destroyed; then there is nothing
    // to unsubscribe from.
    if (platform::Button* button = _button.Get()) {
        button->Clicked.Unsubscribe(_clicked);
    }
}

void UITutorialsDevButton::Press() {
    if (_tutorialSystem == nullptr) {
        return;
    }
    if (_action == StartAction) {
        try {
            // TryStart throws invalid_argument for an unknown id; catching it here keeps a
            // mistyped field from breaking the click.
            _tutorialSystem->TryStart(_tutorialId);
        } catch (const std::invalid_argument&) {
            platform::Log::Warning("UITutorialsDevButton", "Press", "no tutorial '" + _tutorialId + "'");
        }
    } else if (_action == CompleteAction) {
        _tutorialSystem->StopTutorial(true);
    } else if (_action == CancelAction) {
        _tutorialSystem->StopTutorial(false);
    }
}

}  // namespace Dravik::Tutorials
