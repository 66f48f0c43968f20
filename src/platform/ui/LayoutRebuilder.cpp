#include "platform/ui/LayoutRebuilder.h"

#include "platform/scene/GameObject.h"
#include "platform/ui/LayoutElement.h"
#include "platform/ui/RectTransform.h"

namespace platform {

void LayoutRebuilder::Rebuild(RectTransform& root) {
    GameObject& object = root.GetGameObject();
    if (!object.ActiveInHierarchy()) {
        return;
    }
    Pass(object, true);
    Pass(object, false);
}

void LayoutRebuilder::Pass(GameObject& node, bool horizontal) {
    // Fitters size their own node before a group there places its children.
    for (int round = 0; round < 2; ++round) {
        for (int i = 0; i < node.ComponentCount(); ++i) {
            Component* component = node.GetComponentAt(i);
            auto* controller = dynamic_cast<ILayoutController*>(component);
            if (controller == nullptr || !component->IsActiveAndEnabled()) {
                continue;
            }
            if (controller->ControlsOwnRect() != (round == 0)) {
                continue;
            }
            if (horizontal) {
                controller->SetLayoutHorizontal();
            } else {
                controller->SetLayoutVertical();
            }
        }
    }
    for (int i = 0; i < node.ChildCount(); ++i) {
        GameObject* child = node.GetChild(i);
        if (child != nullptr && child->ActiveSelf() && !child->IsDestroyed()) {
            Pass(*child, horizontal);
        }
    }
}

}  // namespace platform
