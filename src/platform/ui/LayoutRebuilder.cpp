#include "platform/ui/LayoutRebuilder.h"

#include "platform/scene/GameObject.h"
#include "platform/ui/LayoutElement.h"
#include "platform/ui/RectTransform.h"

namespace platform {
namespace {

std::uint32_t& PassStamp() {
    static std::uint32_t stamp = 0;
    return stamp;
}

std::uint32_t& LastStamp() {
    static std::uint32_t stamp = 0;
    return stamp;
}

// Sets the stamp for one axis pass and puts back the outer one (a rebuild from inside a pass).
class PassScope {
public:
    PassScope() : _outer(PassStamp()) {
        if (++LastStamp() == 0) {
            ++LastStamp();
        }
        PassStamp() = LastStamp();
    }
    ~PassScope() { PassStamp() = _outer; }
    PassScope(const PassScope&) = delete;
    PassScope& operator=(const PassScope&) = delete;

private:
    std::uint32_t _outer;
};

}  // namespace

std::uint32_t LayoutRebuilder::CurrentPass() {
    return PassStamp();
}

void LayoutRebuilder::Rebuild(RectTransform& root) {
    GameObject& object = root.GetGameObject();
    if (!object.ActiveInHierarchy()) {
        return;
    }
    {
        PassScope pass;
        Pass(object, true);
    }
    PassScope pass;
    Pass(object, false);
}

void LayoutRebuilder::Pass(GameObject& node, bool horizontal) {
    // Fitters size their own node before a group there places its children.
    for (int round = 0; round < 2; ++round) {
        for (int i = 0; i < node.ComponentCount(); ++i) {
            Component* component = node.GetComponentAt(i);
            auto* controller = component->As<ILayoutController>();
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
