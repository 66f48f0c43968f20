/*
 * Lets buttons named in a template drive the feedback of another object, by handing the base a
 * list resolved from stored references.
 */
#include "menu/ui_kit/UIViewFlowButtonFeedbackTarget.h"

#include "platform/tween/TweenManager.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"
#include "services/vibrations/VibrationsController.h"

namespace brevok::Menu {

void UIViewFlowButtonFeedbackTarget::Register(platform::ComponentRegistry& registry,
                                              platform::di::ComponentInjectors& injectors) {
    auto registration =
        injectors.Register<UIViewFlowButtonFeedbackTarget>(registry, "UIViewFlowButtonFeedbackTarget");
    // The base's fields are registered beside this type's own, so one template can set both.
    RegisterFields(registration);
    registration.Field("uiButtons", &UIViewFlowButtonFeedbackTarget::_uiButtons);
}

// Keeps one entry per reference in template order; a reference that no longer resolves gives a
// null entry, not a shorter list.
std::vector<platform::Button*> UIViewFlowButtonFeedbackTarget::ListenedButtons() {
    std::vector<platform::Button*> buttons;
    for (const auto& button : _uiButtons) {
        buttons.push_back(button.Get());
    }
    return buttons;
}

}  // namespace brevok::Menu
