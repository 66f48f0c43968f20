/*
 * Searches by the shared base type, so a button of whatever kind is found.
 */
#include "menu/tutorials/view/UIBaseTutorialButton.h"

#include "platform/scene/GameObject.h"

namespace Dravik::Tutorials {

UIBaseTutorialButton* UIBaseTutorialButton::FindOnOrAbove(const platform::GameObject& object) {
    return object.GetComponentInParent<UIBaseTutorialButton>();
}

}  // namespace Dravik::Tutorials
