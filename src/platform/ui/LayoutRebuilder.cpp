#include "platform/ui/LayoutRebuilder.h"

#include "platform/scene/GameObject.h"
#include "platform/ui/LayoutElement.h"
#include "platform/ui/RectTransform.h"

namespace platform {
namespace {

constexpr int H = static_cast<int>(RectAxis::Horizontal);

std::uint64_t& PassStamp() {
    static std::uint64_t stamp = 0;
    return stamp;
}

std::uint64_t& LastStamp() {
    static std::uint64_t stamp = 0;
    return stamp;
}

bool& Afresh() {
    static bool afresh = false;
    return afresh;
}

std::uint64_t& RunCount() {
    static std::uint64_t count = 0;
    return count;
}

// Sets the stamp for one axis pass and puts back the outer one (a rebuild from inside a pass).
class PassScope {
public:
    explicit PassScope(bool afresh) : _outer(PassStamp()), _outerAfresh(Afresh()) {
        PassStamp() = ++LastStamp();
        Afresh() = afresh;
    }
    ~PassScope() {
        PassStamp() = _outer;
        Afresh() = _outerAfresh;
    }
    PassScope(const PassScope&) = delete;
    PassScope& operator=(const PassScope&) = delete;

private:
    std::uint64_t _outer;
    bool _outerAfresh;
};

}  // namespace

std::uint64_t LayoutRebuilder::CurrentPass() {
    return PassStamp();
}

bool LayoutRebuilder::MeasuringAfresh() {
    return Afresh();
}

std::uint64_t LayoutRebuilder::NodesLaidOut() {
    return RunCount();
}

const std::vector<detail::LayoutPart>& LayoutRebuilder::Parts(const RectTransform& node) {
    detail::LayoutState& state = node._layout;
    const GameObject& object = node.GetGameObject();
    if (state.partsKnown && state.partsVersion == object.ComponentsVersion()) {
        return state.parts;
    }
    state.parts.clear();
    for (int i = 0; i < object.ComponentCount(); ++i) {
        Component* component = object.GetComponentAt(i);
        if (component == nullptr || component->IsDestroyed()) {
            continue;
        }
        detail::LayoutPart part;
        part.component = component;
        part.element = component->As<ILayoutElement>();
        part.controller = component->As<ILayoutController>();
        part.overrides = component->As<LayoutElement>();
        if (part.element == nullptr && part.controller == nullptr && part.overrides == nullptr) {
            continue;
        }
        part.ownRect = part.controller != nullptr && part.controller->ControlsOwnRect();
        state.parts.push_back(part);
    }
    state.partsVersion = object.ComponentsVersion();
    state.partsKnown = true;
    return state.parts;
}

bool LayoutRebuilder::PlacesChildren(const RectTransform& node) {
    for (const detail::LayoutPart& part : Parts(node)) {
        if (part.controller != nullptr && !part.ownRect && part.component->IsActiveAndEnabled()) {
            return true;
        }
    }
    return false;
}

void LayoutRebuilder::MarkChanged(RectTransform& node, bool force) {
    const std::uint64_t stamp = LastStamp();
    RectTransform* top = &node;
    // Up while the parent's group places this node: its sizes and places follow from this one's.
    for (RectTransform* rect = &node;;) {
        if (!force && rect->_layout.markedAt == stamp) {
            // Marked at this stamp already, and so was everything above it.
            return;
        }
        rect->_layout.markedAt = stamp;
        top = rect;
        GameObject* parent = rect->GetGameObject().Parent();
        RectTransform* above = parent != nullptr ? parent->GetComponent<RectTransform>() : nullptr;
        if (above == nullptr || !PlacesChildren(*above)) {
            break;
        }
        rect = above;
    }
    // The walk down from the canvas finds the marked nodes through these.
    for (GameObject* object = top->GetGameObject().Parent(); object != nullptr; object = object->Parent()) {
        if (RectTransform* rect = object->GetComponent<RectTransform>()) {
            if (!force && rect->_layout.belowMarkedAt == stamp) {
                return;
            }
            rect->_layout.belowMarkedAt = stamp;
        }
    }
}

bool LayoutRebuilder::HasChanges(const RectTransform& root) {
    const detail::LayoutState& state = root._layout;
    return state.markedAt >= state.ranAt[H] || state.belowMarkedAt >= state.walkedAt[H];
}

void LayoutRebuilder::Rebuild(RectTransform& root) {
    GameObject& object = root.GetGameObject();
    if (!object.ActiveInHierarchy()) {
        return;
    }
    {
        PassScope pass(true);
        Pass(object, &root, true, true);
    }
    PassScope pass(true);
    Pass(object, &root, false, true);
}

void LayoutRebuilder::RebuildChanged(RectTransform& root) {
    GameObject& object = root.GetGameObject();
    if (!HasChanges(root) || !object.ActiveInHierarchy()) {
        return;
    }
    {
        PassScope pass(false);
        Pass(object, &root, true, false);
    }
    PassScope pass(false);
    Pass(object, &root, false, false);
}

void LayoutRebuilder::RunControllers(GameObject& node, RectTransform* rect, bool horizontal) {
    ++RunCount();
    // Fitters size their own node before a group there places its children.
    if (rect != nullptr) {
        const std::vector<detail::LayoutPart>& parts = Parts(*rect);
        for (int round = 0; round < 2; ++round) {
            // By index: a controller may add components, and the list is found again.
            for (std::size_t i = 0; i < parts.size(); ++i) {
                const detail::LayoutPart part = parts[i];
                if (part.controller == nullptr || part.ownRect != (round == 0) ||
                    !part.component->IsActiveAndEnabled()) {
                    continue;
                }
                if (horizontal) {
                    part.controller->SetLayoutHorizontal();
                } else {
                    part.controller->SetLayoutVertical();
                }
            }
        }
        return;
    }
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
}

void LayoutRebuilder::Pass(GameObject& node, RectTransform* rect, bool horizontal, bool everything) {
    const int axis = horizontal ? 0 : 1;
    const std::uint64_t stamp = PassStamp();
    // Nodes without a rectangle keep no marks: they always run.
    bool run = everything || rect == nullptr;
    if (rect != nullptr) {
        detail::LayoutState& state = rect->_layout;
        run = run || state.markedAt >= state.ranAt[axis];
        state.walkedAt[axis] = stamp;
        if (run) {
            state.ranAt[axis] = stamp;
        }
    }
    if (run) {
        RunControllers(node, rect, horizontal);
    }
    for (int i = 0; i < node.ChildCount(); ++i) {
        GameObject* child = node.GetChild(i);
        if (child == nullptr || !child->ActiveSelf() || child->IsDestroyed()) {
            continue;
        }
        RectTransform* childRect = child->GetComponent<RectTransform>();
        if (!everything && childRect != nullptr) {
            const detail::LayoutState& state = childRect->_layout;
            if (state.markedAt < state.ranAt[axis] && state.belowMarkedAt < state.walkedAt[axis]) {
                continue;
            }
        }
        Pass(*child, childRect, horizontal, everything);
    }
}

}  // namespace platform
