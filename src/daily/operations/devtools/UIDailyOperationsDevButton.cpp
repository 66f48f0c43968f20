/*
 * Connects a scene button to one of the dev actions, chosen by a text field. Construct either
 * hides the object or stores the actions and subscribes to the click, Press maps the text to a
 * call, and OnDestroy ends the subscription.
 */
#include "daily/operations/devtools/UIDailyOperationsDevButton.h"

#include "daily/operations/devtools/DailyOperationsDevActions.h"
#include "platform/core/Log.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Button.h"

namespace brevok::App::DailyOperations::DevTools {

void UIDailyOperationsDevButton::Register(platform::ComponentRegistry& registry,
                                          platform::di::ComponentInjectors& injectors) {
    injectors.Register<UIDailyOperationsDevButton>(registry, "UIDailyOperationsDevButton")
        .Field("action", &UIDailyOperationsDevButton::_action)
        .Field("missionNumber", &UIDailyOperationsDevButton::_missionNumber);
}

void UIDailyOperationsDevButton::Construct(DailyOperationsDevActions& actions,
                                           DailyOperationsDevButtons* enabled) {
    // Hiding returns before _actions is set, so a direct call of Press on a hidden button does
    // nothing.
    if (enabled == nullptr) {
        GetGameObject().SetActive(false);
        return;
    }
    // An unknown action is only reported. The button is still wired up, but Press matches no
    // branch and has no effect. The action field must be filled before Construct for this test to
    // mean anything.
    if (_action != CheckAction && _action != MissionAction && _action != RerollAction) {
        platform::Log::Warning("UIDailyOperationsDevButton", "Construct",
                               GetGameObject().Path() + ": unknown action '" + _action + "'");
    }
    _actions = &actions;
    // The Button is optional: without one nothing is subscribed, and Press can still be called
    // from code.
    if (platform::Button* button = GetGameObject().GetComponent<platform::Button>()) {
        _button = platform::Ref<platform::Button>(button);
        _clicked = button->Clicked.Subscribe([this] { Press(); });
    }
}

void UIDailyOperationsDevButton::OnDestroy() {
    // The click handler captures this component, so it must be removed before the component goes.
    // No button is held if Construct hid the object or found none.
    if (platform::Button* button = _button.Get()) {
        button->Clicked.Unsubscribe(_clicked);
    }
}

void UIDailyOperationsDevButton::Press() {
    if (_actions == nullptr) {
        return;
    }
    if (_action == CheckAction) {
        _actions->Check();
    } else if (_action == MissionAction) {
        _actions->StartMission(_missionNumber);
    } else if (_action == RerollAction) {
        _actions->Reroll();
    }
}

}  // namespace brevok::App::DailyOperations::DevTools
