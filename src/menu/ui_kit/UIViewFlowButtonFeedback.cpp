/*
 * Ties the shared press feedback to the button component on the same object, and registers the
 * base's fields so that templates can set them.
 */
#include "menu/ui_kit/UIViewFlowButtonFeedback.h"

#include "platform/scene/GameObject.h"
#include "platform/tween/TweenManager.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"
#include "services/vibrations/VibrationsController.h"

namespace brevok::Menu {

void UIViewFlowButtonFeedback::Register(platform::ComponentRegistry& registry,
                                        platform::di::ComponentInjectors& injectors) {
    auto registration = injectors.Register<UIViewFlowButtonFeedback>(registry, "UIViewFlowButtonFeedback");
    RegisterFields(registration);
}

// The list always has exactly one entry, looked up again on each call rather than stored.
std::vector<platform::Button*> UIViewFlowButtonFeedback::ListenedButtons() {
    return {GetGameObject().GetComponent<platform::Button>()};
}

}  // namespace brevok::Menu
