/*
 * Ties the shared press feedback to a single Button looked up on the component's own object.
 */
#include "menu/ui_kit/UIButtonFeedback.h"

#include "platform/scene/GameObject.h"
#include "platform/tween/TweenManager.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"
#include "services/vibrations/VibrationsController.h"

namespace brevok::Menu {

void UIButtonFeedback::Register(platform::ComponentRegistry& registry,
                                platform::di::ComponentInjectors& injectors) {
    auto registration = injectors.Register<UIButtonFeedback>(registry, "UIButtonFeedback");
    RegisterFields(registration);
}

std::vector<platform::Button*> UIButtonFeedback::ListenedButtons() {
    // The list has one entry in every case, so an object without a Button gives a null element,
    // not an empty list.
    return {GetGameObject().GetComponent<platform::Button>()};
}

}  // namespace brevok::Menu
